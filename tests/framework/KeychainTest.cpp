/*
 * Checks how apps on one device share keychain values: a new app imports them from another, and
 * later changes spread to the rest. Runs follow each other on one device folder, and reads go
 * through KeychainManager, which caches values until a resume. An app counts as ready once its
 * import is settled, so most tests wait for that before they write. Damage, refused writes and a
 * failing plug-in are produced by changing files under the device folder.
 */
#include "device/Platform.h"
#include "framework/keychain/AndroidKeycainManager.h"
#include "framework/keychain/KeychainManager.h"
#include "tests/framework/FrameworkApp.h"

namespace Testing {
namespace {

using OrvikCore::KeychainManager;
using testing::ElementsAre;

struct KeychainTest : testing::Test {
  static OrvikCore::AndroidKeycainManager& Android() { return *OrvikCore::AndroidKeycainManager::Instance; }
  // Gives up at the limit of 1 and returns false, which the test of a failing plug-in counts on.
  static bool BecomesReady(FrameworkApp& app) {
    return app.WaitUntil([] { return Android().IsReady(); }, 1);
  }
  // Plays a complete run that leaves one value behind for later apps. A failed assertion leaves
  // just this helper, and the calling test goes on.
  void RunAndStore(const std::string& package, const std::string& key, const std::string& value) {
    FrameworkApp app(device, package);
    ASSERT_TRUE(BecomesReady(app));
    ASSERT_TRUE(KeychainManager::SetString(key, value));
  }

  TemporaryFolder device;
  // Takes its path from the device folder and must therefore be declared after it.
  Device::DeviceFolder folder{device.Path()};
};

// With no other app to ask, one frame is enough to be ready, and changes have nobody to wait for.
// The values must then survive into the next run.
TEST_F(KeychainTest, ALoneAppIsReadyInItsFirstFrameAndKeepsItsValues) {
  {
    FrameworkApp app(device, FIRST_APP);
    app.Step();
    EXPECT_TRUE(Android().IsReady());
    KeychainManager::SetInt("count", -4);
    KeychainManager::SetFloat("share", 1.5f);
    EXPECT_FALSE(Android().IsChangingValue());
  }
  FrameworkApp app(device, FIRST_APP);
  EXPECT_EQ(KeychainManager::GetInt("count"), -4);
  EXPECT_EQ(KeychainManager::GetFloat("share"), 1.5f);
  EXPECT_EQ(KeychainManager::GetInt("missing"), 0);
  // The stored 1.5 is not an int, so the read gives 0 and logs an error. The missing key above
  // also gives 0, but silently.
  EXPECT_EQ(KeychainManager::GetInt("share"), 0);
  // Keys that start with this prefix are reserved and refused.
  EXPECT_FALSE(KeychainManager::SetString("type!x", "1"));
  EXPECT_EQ(KeychainManager::GetString("type!x"), "");
  EXPECT_THAT(app.Errors(), ElementsAre("value in key[share] is not an int!", "can't save key starts with type!"));

  // The environment becomes part of the stored key, so count now means Staging_count and the -4
  // stored before is out of sight.
  KeychainManager::Environment = "Staging";
  EXPECT_EQ(KeychainManager::GetInt("count"), 0);
  KeychainManager::SetInt("count", 9);
  EXPECT_EQ(Android().GetString("Staging_count"), "9");
}

// The third app finds two others: the first was installed but stored nothing, and the second holds
// the token. The import must get past the first. A read made too early finds nothing, and that
// result must not be cached, or it would hide the imported token.
TEST_F(KeychainTest, ANewAppImportsFromTheFirstThatAnswersAndAnEarlyReadDoesNotHideIt) {
  for (const int sdkInt : {29, 33}) {
    SCOPED_TRACE(sdkInt);
    // Removes the apps of the previous pass, so each system version starts with an empty device.
    Engine::Files::RemoveFolder(device / "packages");
    folder.WriteSettings({.sdkInt = sdkInt});
    RunAndStore(SECOND_APP, "device_token", "token");
    InstallApp(device.Path(), FIRST_APP);

    FrameworkApp app(device, THIRD_APP);
    EXPECT_EQ(KeychainManager::GetString("device_token"), "");
    app.Step();
    EXPECT_FALSE(Android().IsReady());
    EXPECT_TRUE(BecomesReady(app));
    EXPECT_EQ(KeychainManager::GetString("device_token"), "token");
  }
}

// The second app changes one value and deletes another, and the first app must see both in its
// next run. Storing a value equal to the present one is no change and starts nothing.
TEST_F(KeychainTest, ChangesSpreadToTheOtherApps) {
  RunAndStore(FIRST_APP, "email", "old@example.com");
  {
    FrameworkApp app(device, SECOND_APP);
    ASSERT_TRUE(BecomesReady(app));
    KeychainManager::SetString("email", "old@example.com");
    EXPECT_FALSE(Android().IsChangingValue());
    KeychainManager::SetString("user_token", "new");
    KeychainManager::DeleteKey("email");
    // The changes are still on their way to the other app and are finished by the next frame.
    EXPECT_TRUE(Android().IsChangingValue());
    app.Step();
    EXPECT_FALSE(Android().IsChangingValue());
  }
  FrameworkApp app(device, FIRST_APP);
  EXPECT_EQ(KeychainManager::GetString("user_token"), "new");
  EXPECT_EQ(KeychainManager::GetString("email"), "");

  // Writes past the manager straight into the phone's keychain, so the cached value stays visible
  // until a resume drops it.
  app.phone.GetKeychain().SetValue("user_token", "newer", {});
  EXPECT_EQ(KeychainManager::GetString("user_token"), "new");
  app.Resume();
  EXPECT_EQ(KeychainManager::GetString("user_token"), "newer");
}

// Both apps hold the token, then the entries of the second are overwritten. It must treat them as
// absent and fetch the token from the first app again, not stay without it.
TEST_F(KeychainTest, ADamagedKeychainIsImportedAfresh) {
  folder.WriteSettings({.sdkInt = 29});
  RunAndStore(FIRST_APP, "device_token", "token");
  RunAndStore(SECOND_APP, "device_token", "token");
  const std::string entries = folder.KeychainFolder(SECOND_APP);
  for (const std::string& name : Engine::Files::List(entries)) Engine::Files::Write(entries + "/" + name, "damaged");

  FrameworkApp app(device, SECOND_APP);
  EXPECT_TRUE(BecomesReady(app));
  EXPECT_EQ(KeychainManager::GetString("device_token"), "token");
}

// A refused write has to return false, leave no change pending and keep the new value out of the
// cache, since a read would otherwise show what was not stored.
TEST_F(KeychainTest, AFailedWriteIsReportedAndDoesNotBlockResumes) {
  RunAndStore(FIRST_APP, "password", "old");
  FrameworkApp app(device, SECOND_APP);
  ASSERT_TRUE(BecomesReady(app));
  const ReadOnlyFolder readOnly(folder.KeychainFolder(SECOND_APP));

  EXPECT_FALSE(KeychainManager::SetString("password", "swordfish"));
  EXPECT_FALSE(Android().IsChangingValue());
  EXPECT_NE(KeychainManager::GetString("password"), "swordfish");
  EXPECT_EQ(app.Errors().size(), 1u);
  // The error must not contain the value, because passwords would end up in the log.
  EXPECT_EQ(app.CountLogged("swordfish"), 0);
}

TEST_F(KeychainTest, AFailingPlugInLeavesItNotReady) {
  RunAndStore(FIRST_APP, "device_token", "token");
  Engine::Files::Remove(folder.KeychainKeyFile());
  // A folder in the place of the key file can be neither read nor written as a file, so the
  // keychain cannot start.
  Engine::Files::MakeFolder(folder.KeychainKeyFile());

  FrameworkApp app(device, FIRST_APP);
  EXPECT_FALSE(BecomesReady(app));
  EXPECT_EQ(app.CountLogged("Keychain start-up: Failed!"), 1);
}

// The two values are joined to check both at once: the result is 1 only if the first was kept and
// the second is gone. The keychain is resumed directly, because FrameworkApp's Resume needs
// managers that an editor run lacks.
TEST_F(KeychainTest, AnEditorRunKeepsItsValuesInAFile) {
  Device::SetPlatform(Device::EDITOR_BUILD);
  FrameworkApp app(device, FIRST_APP);
  KeychainManager::SetString("kept", "1");
  KeychainManager::SetString("dropped", "2");
  KeychainManager::DeleteKey("dropped");
  KeychainManager::OnGameResume();
  EXPECT_EQ(KeychainManager::GetString("kept") + KeychainManager::GetString("dropped"), "1");
}

}  // namespace
}  // namespace Testing
