/*
 * Drives the save-data node through resumes, uploads and a login against a test service, and
 * checks which requests go out, what the callbacks report and which pending flags remain in
 * Settings. The fixture's data string plays the game's save: the node reads and writes it through
 * the two functions given to Init, so a changed string shows that the cloud's copy came down.
 */
#include <gmock/gmock.h>

#include "cloud/protocol/OrvikCloudManager.h"
#include "cloud/save/OrvikCloudGameDataManager.h"
#include "engine/storage/Settings.h"
#include "tests/support/CloudPlay.h"

namespace OrvikCore::OrvikCloud {
namespace {

using Engine::Settings;
using Keys = OrvikCloudGameDataManager::Keys;

class CloudSave : public testing::Test {
 protected:
  CloudSave() {
    OrvikCloudGameDataManager::Init([this] { return data; }, [this](const std::string& json) { data = json; });
    Resume();
  }

  void Resume() {
    saves->OnGameResume();
    game.Settle();
  }

  void Save(const std::string& json) {
    data = json;
    saves->SendGameData([this](bool didSucceed) { results.push_back(didSucceed); });
  }

  Testing::CloudService cloud;
  Testing::CloudPlay game;
  OrvikCloudGameDataManager* saves = OrvikCloudManager::Instance->GetNode().Add<OrvikCloudGameDataManager>();
  std::string data = "{}";
  std::vector<bool> results;
};

TEST_F(CloudSave, ChecksOnceAfterInstallationAndThenOnlyRetriesWhatFailed) {
  Resume();
  // The constructor has already resumed once, so one request in total means that this second
  // resume asked for nothing.
  EXPECT_EQ(cloud.Received("get_game_data").size(), 1u);
  EXPECT_EQ(data, "{}");

  cloud.Cut("set_game_data");
  Save(R"({"pizzas":1})");
  game.Settle();
  cloud.Heal();
  Resume();
  Resume();
  EXPECT_THAT(results, testing::ElementsAre(false));
  // One is the upload that was cut, the other its retry on the first resume. The retry succeeded,
  // so the second resume sends nothing, and it did not call the callback again.
  EXPECT_EQ(cloud.Received("set_game_data").size(), 2u);
}

TEST_F(CloudSave, APendingUploadDoesNotOverwriteTheAccountBeforeItIsFetched) {
  Save(R"({"of":"the account"})");
  game.Settle();
  // With 503 for every operation, the upload and the fetch that the login calls for both stay
  // owed.
  cloud.Answer(cloud.ANY, "", 503);
  Save(R"({"of":"this device"})");
  game.Settle();
  User::ForceSyncEvent(User::SyncType::Login);
  game.Settle();

  cloud.Heal();
  Resume();
  EXPECT_EQ(data, R"({"of":"the account"})");
  EXPECT_FALSE(Settings::HasKey(Keys::SHOULD_GET) || Settings::HasKey(Keys::SHOULD_SEND));
}

TEST_F(CloudSave, ANewerUploadStaysPendingWhenAnOlderOneSucceeds) {
  Save("1");
  Save("");  // Refused when its turn comes.
  game.Settle();
  EXPECT_THAT(results, testing::ElementsAre(true, false));
  EXPECT_TRUE(Settings::HasKey(Keys::SHOULD_SEND));

  cloud.Hold("set_game_data");
  Save("2");
  Save("3");
  game.Wait(10.1);
  EXPECT_EQ(game.CountLogged("IsCloudActionInProgress() is true for more 10 seconds!"), 1);
  cloud.Heal();
  game.Settle();
  // The older save is answered last, with true, and the flag still stays because it stands for the
  // newer one.
  EXPECT_THAT(results, testing::ElementsAre(true, false, false, true));
  EXPECT_TRUE(Settings::HasKey(Keys::SHOULD_SEND));
}

}  // namespace
}  // namespace OrvikCore::OrvikCloud
