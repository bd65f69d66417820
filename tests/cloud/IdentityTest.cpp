/*
 * Checks how a device gets its identity: which registration requests a start sends, when it stops
 * asking, and which sign-up details are turned down without a request. The first two tests read
 * the service's record of what arrived; the last works offline and changes the stored user state
 * step by step, so its expectations depend on their order.
 */
#include <gmock/gmock.h>

#include "cloud/identity/User.h"
#include "tests/support/CloudPlay.h"

namespace OrvikCore::OrvikCloud {
namespace {

using Testing::CloudPlay;
using Testing::CloudService;
using testing::ElementsAre;
using enum UserErrorType;

// Lists the operations in order of arrival, leaving out library and analytics traffic, which would
// otherwise break the exact comparisons.
std::vector<std::string> IdentityRequests(const CloudService& cloud) {
  std::vector<std::string> operations;
  for (const auto& request : cloud.Received()) operations.push_back(request.operation);
  std::erase(operations, "get_library");
  std::erase(operations, "analytics_event");
  return operations;
}

TEST(CloudIdentity, EachStartAsksOnlyForWhatTheDeviceLacks) {
  CloudService cloud;
  const Testing::TemporaryFolder device;
  const auto start = [&](const std::string& package) {
    // A process of its own drops all static state, so a later start knows only what the shared
    // device folder kept.
    Testing::InOwnProcess([&] {
      const CloudPlay game({.device = device.Path(), .package = package, .locale = "fr-CA"});
      EXPECT_TRUE(User::CanUseCloud() && User::IsAnonUser() && User::IsInstallRegistered());
    });
  };

  start("com.orvikgames.pizzeria");
  EXPECT_THAT(IdentityRequests(cloud), ElementsAre("register_device", "signup_anon"));
  const auto registration = cloud.Received("register_device").at(0).payload;
  auto keys = Testing::KeysOf(registration);
  // Only the first eleven keys are compared, in order. A shorter payload would be padded with
  // empty names and fail.
  keys.resize(11);
  EXPECT_THAT(keys, ElementsAre("model", "name", "systemName", "systemVersion", "identifierForVendor", "deviceModel",
                                "deviceGeneration", "isSimulator", "systemLanguage", "countryName", "game_id"));
  EXPECT_EQ(registration["systemLanguage"], "fr-CA");
  EXPECT_THAT(registration["identifierForVendor"].get<std::string>(),
              testing::MatchesRegex("([[:alnum:]]{10}-){2}[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  start("com.orvikgames.pizzeria");
  start("com.orvikgames.bakery");
  start("com.orvikgames.bakery");
  // The record is cumulative: the repeated pizzeria start added nothing, and of the two bakery
  // starts only the first had an install to register.
  EXPECT_THAT(IdentityRequests(cloud), ElementsAre("register_device", "signup_anon", "register_install"));
}

TEST(CloudIdentity, GivesUpAfterFiveRequestsAndTriesAgainOnResume) {
  CloudService cloud;
  cloud.Garble("signup_anon");
  CloudPlay game;
  EXPECT_EQ(IdentityRequests(cloud).size(), 5u);
  EXPECT_EQ(game.CountLogged("_initSafeCounter reached max value!"), 1);
  EXPECT_FALSE(User::IsInitInProgress() || User::CanUseCloud());
  for (const auto& request : cloud.Received("signup_anon")) {
    // The recorded reply still holds the token that was sent, so it can be searched for in the
    // log.
    EXPECT_EQ(game.CountLogged(request.reply["user_token"].get<std::string>()), 0);
  }

  std::vector<User::SyncType> syncs;
  User::OnSyncAction.Subscribe(Engine::Callback<User::SyncType>::Unowned([&](auto type) { syncs.push_back(type); }));
  cloud.Heal();
  game.StayAway(10);
  EXPECT_TRUE(User::CanUseCloud());
  EXPECT_THAT(syncs, ElementsAre(User::SyncType::Init));
}

TEST(CloudIdentity, ChecksAddressAndPasswordBeforeAsking) {
  for (const char* email : {"a@b.c", "a@b.c@", "a b@c.d."}) EXPECT_TRUE(User::IsValidEmail(email)) << email;
  // The last blank-looking case starts with an ideographic space, which must count as blank just
  // like an ordinary one.
  for (const char* email : {"", "  ", "a.b@c", "@b.c", "\u3000@b.c", "a@.c", "a@b.", "a@b. .c", "a@b@c.d"}) {
    EXPECT_FALSE(User::IsValidEmail(email)) << email;
  }

  const CloudPlay offline;
  const auto signUpError = [](const char* email, const char* password) {
    UserErrorType error;
    User::CanSignUpLinkWithInfo(email, password, error);
    return error;
  };
  // Five letters here take ten bytes in UTF-8, so this fails only if length is counted in
  // characters; six are enough. The password is judged first, then an empty address, then the
  // missing device token, and only then the form of the address.
  EXPECT_EQ(signUpError("", "пицца"), PasswordTooShort);
  EXPECT_EQ(signUpError("", "123456"), InvalidEmail);
  EXPECT_EQ(signUpError("nonsense", "123456"), DeviceNotRegistered);
  User::SetDeviceToken("token");
  EXPECT_EQ(signUpError("nonsense", "123456"), InvalidEmail);
  EXPECT_EQ(signUpError("a@b.c", "123456"), None);
  User::OnSignupLink("a@b.c");
  EXPECT_EQ(signUpError("a@b.c", "123456"), AlreadySignedUp);
}

}  // namespace
}  // namespace OrvikCore::OrvikCloud
