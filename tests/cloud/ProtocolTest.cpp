/*
 * Sends signed operations to a test service and compares what the service recorded with what the
 * caller was told. The fixture starts the service and a game that is already registered, and its
 * helpers wait for a single answer. Several tests turn to the service itself and show that it
 * refuses wrong keys, foreign tokens and locked accounts, because a service that took everything
 * would prove little about the client. The last group needs no fixture: it reads access settings
 * from the environment and polls raw requests by hand.
 */
#include <gmock/gmock.h>

#include "cloud/Catalogue.h"
#include "cloud/identity/User.h"
#include "cloud/protocol/OrvikCloudManager.h"
#include "engine/net/Http.h"
#include "framework/keychain/KeychainManager.h"
#include "tests/support/CloudPlay.h"

namespace OrvikCore::OrvikCloud {
namespace {

using Engine::Json;
using testing::ElementsAre;

class CloudProtocol : public testing::Test {
 protected:
  static OrvikCloudManager& Client() { return *OrvikCloudManager::Instance; }

  /// Sends an operation and gives the one answer to it.
  std::string Send(const std::string& op, const Json& data, const OrvikCloudManager::SendOptions& options = {}) {
    // A list rather than one string, so that a callback called twice is noticed. If no answer
    // came, at(0) throws and ends the test.
    std::vector<std::string> answers;
    Client().SendOperation(op, data, [&](const std::string& text) { answers.push_back(text); }, options);
    game.SettleUntil([&] { return !answers.empty(); });
    EXPECT_EQ(answers.size(), 1u);
    // The operation must no longer count as running once its answer is out, or a caller waiting
    // for idle would hang.
    EXPECT_FALSE(Client().IsSomeOperationInProgress());
    return answers.at(0);
  }

  // Gives the error text of the reply, which is empty when the service accepted the operation.
  std::string ErrorOf(const std::string& op, const Json& data, const OrvikCloudManager::SendOptions& options = {}) {
    return Response(Send(op, data, options)).error;
  }

  const Json subscription = {{"email", "dana@example.org"}};
  Testing::CloudService cloud;
  Testing::CloudPlay game;
};

TEST_F(CloudProtocol, SendsItsOwnFieldsThenTheTokensThenThoseOfTheApp) {
  // Five thousand million does not fit in 32 bits, so a timestamp narrowed on its way to the
  // payload would show.
  Catalogue::PublishTimestamp = [] { return 5'000'000'000; };
  Catalogue::GetInstalledGames = [] { return std::vector{1, 7}; };
  Client().SendContactUsEmail("Dana", "dana@example.org", "Sound", "Hello", {});
  game.Settle();

  const auto request = cloud.Received("send_contactus_email").at(0);
  // ElementsAre compares the order as well, so a field that moves from one group to another fails
  // even if the set of names is unchanged.
  EXPECT_THAT(Testing::KeysOf(request.payload),
              ElementsAre("contactus_name", "contactus_email", "contactus_topic", "contactus_message",
                          "installed_games", "device_token", "user_token", "game_id", "bundle_id", "build_number",
                          "cms_version", "creative_version", "orvikcore_version", "platform", "version", "gameVersion",
                          "library_publish_timestamp"));
  EXPECT_EQ(request.payload["installed_games"], Json({1, 7}));
  EXPECT_EQ(request.payload["platform"], "googleplay");
  EXPECT_EQ(request.payload["library_publish_timestamp"], 5'000'000'000);
  EXPECT_EQ(request.reply["result"], "1");
}

TEST_F(CloudProtocol, TurnsMultipartAboveTenThousandCharacters) {
  // Gives back the newest recorded request, whose token length tells how much the padding added.
  const auto sendPadded = [&](size_t padding) {
    Send("subscribe_to_newsletter", {{"email", "dana@example.org"}, {"padding", std::string(padding, 'x')}});
    return cloud.Received("subscribe_to_newsletter").back();
  };
  // Three more bytes make a token four characters longer.
  const size_t nearTheLimit = (10000 - sendPadded(0).tokenLength) * 3 / 4;
  // If the unpadded token had 400 characters, nearTheLimit would be 9600 * 3 / 4 = 7200 and the
  // loop would try 7198 to 7202. The unpadded token has to be shorter than the limit, since the
  // subtraction is unsigned.
  std::set<size_t> lengths;
  for (size_t padding = nearTheLimit - 2; padding <= nearTheLimit + 2; ++padding) {
    const auto request = sendPadded(padding);
    lengths.insert(request.tokenLength);
    EXPECT_EQ(request.multipart, request.tokenLength > 10000);
    EXPECT_EQ(request.hasEmptyFile, request.multipart);
    EXPECT_EQ(request.reply["result"], "1");
  }
  // Without this the loop could pass while staying on one side of the limit. A token of exactly
  // 10000 characters must occur, and it still goes as an ordinary form.
  EXPECT_TRUE(lengths.contains(10000) && *lengths.rbegin() > 10000);
}

TEST_F(CloudProtocol, AnswersAnEmptyTextWhenTheRequestFails) {
  // The body alone would read as a success, so an empty answer proves that the status decides. A
  // cut connection and a stopped server follow as the other two kinds of failure.
  cloud.Answer("subscribe_to_newsletter", R"({"data":{"result":"1"}})", 500);
  EXPECT_EQ(Send("subscribe_to_newsletter", subscription), "");
  cloud.Cut("subscribe_to_newsletter");
  EXPECT_EQ(Send("subscribe_to_newsletter", subscription), "");
  cloud.Stop();
  EXPECT_EQ(Send("subscribe_to_newsletter", subscription), "");
  // The pattern stops before the error text, which may differ between the three failures.
  EXPECT_EQ(game.CountLogged("SendRequest: url[" + cloud.Url() + "/api.php?op=subscribe_to_newsletter] error["), 3);
}

TEST_F(CloudProtocol, RefusesAtOnceWhatItCannotSign) {
  // Deleted keys stay deleted, so in the last round all three are missing. Each line must appear
  // in the round that removes its key, even though earlier keys are gone too.
  for (const auto& [key, line] : {std::pair{User::Keys::USER_JWT_PASSPHRASE, "No userJwtPassphrase token found!"},
                                  {User::Keys::USER_TOKEN, "No user token found!"},
                                  {User::Keys::DEVICE_TOKEN, "No device token found!"}}) {
    KeychainManager::DeleteKey(key);
    // An optional tells a callback that never ran from one that got an empty text. No frame passes
    // before the check, so the refusal has to come within SendOperation.
    std::optional<std::string> answer;
    Client().SendOperation("subscribe_to_newsletter", subscription, [&](const std::string& text) { answer = text; },
                           {});
    EXPECT_EQ(answer, "");
    EXPECT_EQ(game.CountLogged(line), 1);
    EXPECT_FALSE(Client().IsSomeOperationInProgress());
  }
}

TEST_F(CloudProtocol, CountsOperationsWhateverTheirCallbacksDoButNotEvents) {
  // An event is sent in the background and must not make the client look busy.
  Client().SendOperation("analytics_event", Json::object(), {}, {});
  EXPECT_FALSE(Client().IsSomeOperationInProgress());
  Client().SendOperation("subscribe_to_newsletter", subscription, {}, {});
  // One operation has no callback and the other's throws. The count has to drop in both cases, or
  // the client would stay busy for good.
  Client().SubscribeToNewsletter("dana@example.org", [](const Response&) { throw std::runtime_error("careless"); });
  EXPECT_TRUE(Client().IsSomeOperationInProgress());
  game.Settle();
  EXPECT_FALSE(Client().IsSomeOperationInProgress());
}

TEST_F(CloudProtocol, TheStandInTakesOnlyTheKeyOfEachOperation) {
  // Both variables must be set by now, because a std::string cannot be made from a null pointer.
  const std::string publicKey = std::getenv("PIZZERIA_PUBLIC_JWT_PASSPHRASE");
  const std::string deviceKey = std::getenv("PIZZERIA_DEVICE_JWT_PASSPHRASE");
  EXPECT_EQ(ErrorOf("register_device", Json::object(), {.jwtPassphrase = deviceKey}), "Invalid signature");
  EXPECT_EQ(ErrorOf("signup_anon", Json::object(), {.jwtPassphrase = publicKey}), "Invalid signature");
  EXPECT_EQ(ErrorOf("subscribe_to_newsletter", subscription, {.jwtPassphrase = deviceKey}), "Invalid signature");
  // Here the device key is the right one, so the signature passes and the next check answers: the
  // fixture's game has already registered this install.
  EXPECT_EQ(ErrorOf("register_install", Json::object(), {.jwtPassphrase = deviceKey}), "Duplicate install");

  // A user's token is good only on the device that it was given to.
  Client().CreateNewDeviceAndUseIt({});
  game.Settle();
  EXPECT_EQ(ErrorOf("subscribe_to_newsletter", subscription), "Unknown user");
}

TEST_F(CloudProtocol, TheStandInLocksAnAccountAfterFiveWrongPasswords) {
  const OrvikCloudManager::SendOptions byDevice{.jwtPassphrase = std::getenv("PIZZERIA_DEVICE_JWT_PASSPHRASE")};
  const Json right = {{"email", "dana@example.org"}, {"password", "margherita"}};
  // The wrong tries use another letter case, so the lock at the end also shows that both spellings
  // mean one account.
  const Json wrong = {{"email", "DANA@example.org"}, {"password", "marinara"}};
  EXPECT_EQ(ErrorOf("signup_link", right), "");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ErrorOf("login", wrong, byDevice), "Invalid email or password");
  // Once locked, even the right password is refused.
  EXPECT_EQ(ErrorOf("login", right, byDevice), "Too many login attempts");
}

TEST_F(CloudProtocol, TheStandInTakesNoTokenOfAnAccountAfterLoggingOut) {
  EXPECT_EQ(ErrorOf("signup_link", {{"email", "dana@example.org"}, {"password", "margherita"}}), "");
  // Token and passphrase are copied before logging out, while they still belong to the account.
  // With useExistingUserToken off, the token in the payload is used instead of the current one.
  const Json token = {{"user_token", User::GetUserToken()}};
  const OrvikCloudManager::SendOptions asBefore{.jwtPassphrase = User::GetUserJwtPassphrase(),
                                                .useExistingUserToken = false};
  // Accepted first, so that the later refusal can only come from the logout and not from a badly
  // made request.
  EXPECT_EQ(ErrorOf("send_manage_devices_email", token, asBefore), "");
  User::Logout();
  game.Settle();
  EXPECT_EQ(ErrorOf("send_manage_devices_email", token, asBefore), "Unknown user");
}

TEST(CloudAccess, SpeaksPlainHttpOnlyToThisMachine) {
  // An address is given only when both passphrases are set; the end of the test removes one and
  // gets an empty address even for https.
  setenv("PIZZERIA_PUBLIC_JWT_PASSPHRASE", "one", true);
  setenv("PIZZERIA_DEVICE_JWT_PASSPHRASE", "two", true);
  const auto addressFor = [](const char* url) {
    setenv("PIZZERIA_CLOUD_URL", url, true);
    return ServiceAccess::FromEnvironment().address;
  };
  EXPECT_EQ(addressFor("https://cloud.example/"), "https://cloud.example");
  EXPECT_EQ(addressFor("http://127.0.0.1:80"), "http://127.0.0.1:80");
  for (const char* url : {"http://cloud.example", "http://127.0.0.1@cloud.example", "file:///tmp"}) {
    EXPECT_EQ(addressFor(url), "") << url;
  }
  unsetenv("PIZZERIA_DEVICE_JWT_PASSPHRASE");
  EXPECT_EQ(addressFor("https://cloud.example"), "");
}

TEST(CloudAccess, TheStandInCountsTheHeldRepliesThatAreStillAwaited) {
  using Engine::Http;
  Testing::CloudService cloud;
  cloud.Hold(Testing::CloudService::ANY);
  const auto send = [&cloud] { return Http::Post(cloud.Url() + "/api.php?op=login", {{"jwt", "none"}}); };
  auto dropped = send();
  const auto kept = send();
  while (cloud.Held() < 2) Http::Poll();
  // Whoever waits until all its requests are held must not be misled by one that it has given up.
  dropped.reset();
  EXPECT_EQ(cloud.Held(), 1);
  cloud.Heal();
  while (!kept->IsDone()) Http::Poll();
  EXPECT_EQ(kept->Status(), 200);
  EXPECT_EQ(cloud.Held(), 0);
}

}  // namespace
}  // namespace OrvikCore::OrvikCloud
