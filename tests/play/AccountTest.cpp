/*
 * Plays the account pages of the parents' area against a cloud service that each test starts for
 * itself. The helpers tap and type as a parent would, then the tests compare the message shown,
 * the windows left open and the user that the game now has. Tests that need an account make it
 * through the pages first, because every service starts without one. Faults are set on the service
 * just before the request that should meet them.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "cloud/identity/User.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/keychain/KeychainManager.h"
#include "tests/support/CloudPlay.h"

namespace {

using OrvikCore::OrvikCloud::User;
using Testing::CloudPlay;
using Testing::CloudService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string EMAIL = "dana@example.org";
// Long, because every page has to take all of it.
const std::string PASSWORD = "quattro-formaggi" + std::string(120, '!');

// Works only while logged out, since it starts from the anonymous card. It does not submit, so a
// test can still close the window or leave for another page.
void FillIn(CloudPlay& game, const std::string& window, const std::string& password) {
  game.TapOnPage("MyAccount/Anonymous/Upper/" + window);
  game.Fill("Email", EMAIL);
  game.Fill("Password", password);
}

/// Gives the message that it ends with, if any.
std::string Try(CloudPlay& game, const std::string& window, const std::string& password = PASSWORD) {
  FillIn(game, window, password);
  game.Submit("Submit");
  const std::string message = game.TakeMessage();
  // A window stays open exactly when there is a message to show; success closes it silently.
  EXPECT_EQ(game.IsOpen(window), !message.empty());
  EXPECT_FALSE(game.IsBlocked());
  // Closing the window lets the next attempt start from the account page again.
  if (game.IsOpen(window)) game.Back();
  return message;
}

bool ShowsSignedCard() { return CloudPlay::Find("MyAccount/Signed") && !CloudPlay::Find("MyAccount/Anonymous"); }

// The tokens are read at the moment of the call, so call it while signed in to cover those of the
// account. Both environment variables must be set, because a string cannot be made from a null
// pointer.
void ExpectSecretsKept(const CloudPlay& game, const CloudService& cloud) {
  const std::vector<std::string> secrets = {PASSWORD,
                                            User::GetDeviceToken(),
                                            User::GetUserToken(),
                                            User::GetUserJwtPassphrase(),
                                            std::getenv("PIZZERIA_PUBLIC_JWT_PASSPHRASE"),
                                            std::getenv("PIZZERIA_DEVICE_JWT_PASSPHRASE")};
  for (const std::string& secret : secrets) EXPECT_EQ(game.CountLogged(secret), 0);
  for (const std::string& folder : {game.GetOptions().device, cloud.Folder()}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      // Folders and files that cannot be read count as empty text and pass.
      const std::string content = entry.is_regular_file() ? Engine::Files::Read(entry.path()).value_or("") : "";
      for (const std::string& secret : secrets) EXPECT_EQ(content.find(secret), std::string::npos) << entry.path();
    }
  }
}

TEST(Account, IsMadeOnOneDeviceAndUsedOnAnother) {
  CloudService cloud;
  // The tablet's game gets a process of its own, as a game is good only once in each. The service
  // stands outside, so the account is still there for the phone.
  Testing::InOwnProcess([&] {
    CloudPlay tablet;
    tablet.EnterParentsArea();
    EXPECT_EQ(Try(tablet, "SignUp", "12345"), "Error: Password is too short (Minimum length required:6)");
    // Five characters are one too few, and the page says so without asking the service.
    EXPECT_THAT(cloud.Received("signup_link"), IsEmpty());
    EXPECT_EQ(Try(tablet, "SignUp"), "");
    EXPECT_TRUE(ShowsSignedCard());
  });

  CloudPlay phone({.width = 540, .height = 1200});
  phone.EnterParentsArea();
  EXPECT_EQ(Try(phone, "SignUp"), "Error: Email Already Exists");
  EXPECT_EQ(Try(phone, "SignIn", "marinara"), "Error: Invalid Email Or Password");
  EXPECT_EQ(Try(phone, "SignIn"), "");
  EXPECT_TRUE(ShowsSignedCard());
  // The tablet and the phone.
  EXPECT_EQ(User::GetTotalDevicesCount(), 2);
  ExpectSecretsKept(phone, cloud);

  // The first request sends the mail and the second is turned down, yet both close the window.
  // That is why exactly one mail is expected below.
  for (const char* message : {"Success: Instructions have been sent!", "Error: It looks like you already used"}) {
    phone.TapOnPage("MyAccount/Signed/Lower/ManageDevices");
    phone.Submit("Submit");
    EXPECT_THAT(phone.TakeMessage(), testing::StartsWith(message));
    EXPECT_FALSE(phone.IsOpen("ManageDevices"));
  }
  EXPECT_THAT(cloud.Mails(), ElementsAre(HasSubstr("To: " + EMAIL)));

  const std::string accountToken = User::GetUserToken();
  phone.TapOnPage("MyAccount/Signed/Lower/Logout");
  EXPECT_FALSE(ShowsSignedCard());
  phone.Settle();
  EXPECT_TRUE(User::CanUseCloud() && User::IsAnonUser());
  EXPECT_NE(User::GetUserToken(), accountToken);
  // One from each device: logging out gives the phone a new anonymous user without registering it
  // again.
  EXPECT_EQ(cloud.Received("register_device").size(), 2u);
}

class AccountPages : public testing::Test {
 protected:
  AccountPages() { game.EnterParentsArea(); }

  // Leaves an account on the service and an anonymous user in the game. A failed assertion returns
  // from this helper only, so the test itself goes on.
  void MakeAccountAndLogOut() {
    ASSERT_EQ(Try(game, "SignUp"), "");
    game.TapOnPage("MyAccount/Signed/Lower/Logout");
    game.Settle();
  }

  // The address is typed on the sign-in page only, and the password page has to take it over.
  void OpenPasswordPage() {
    FillIn(game, "SignIn", "");
    game.Tap("Forgot");
    EXPECT_FALSE(game.IsOpen("SignIn"));
  }

  // Declared before the game, so that the service is up when the game starts and goes away after
  // it.
  CloudService cloud;
  CloudPlay game;
};

TEST_F(AccountPages, ResetAPasswordThroughTheMailedLink) {
  const std::string sent = "Success: Please check your Email for instructions";
  OpenPasswordPage();
  // No account exists yet, so the answer must read the same as for a real one while no mail goes
  // out.
  game.Submit("Submit");
  EXPECT_EQ(game.TakeMessage(), sent) << "Nobody learns which addresses have an account";
  EXPECT_THAT(cloud.Mails(), IsEmpty());

  MakeAccountAndLogOut();
  // After five wrong guesses even the right password is refused.
  for (int guesses = 0; guesses < 5; ++guesses) Try(game, "SignIn", "marinara");
  EXPECT_EQ(Try(game, "SignIn"), "Error: Unknown Error") << "The account is locked";
  OpenPasswordPage();
  game.Submit("Submit");
  EXPECT_EQ(game.TakeMessage(), sent);
  EXPECT_FALSE(game.IsOpen("ForgotPassword"));

  // The first mail is the one with the link, as the check above found none before it.
  std::string link = cloud.Mails().at(0);
  link = link.substr(link.find("http://"));
  // The link is used twice, and only the first password may take effect.
  for (const char* password : {"capricciosa", "used-twice"}) {
    const auto request = Engine::Http::Post(link.substr(0, link.find('\n')), {{"password", password}});
    game.Settle();
  }
  // The old password is now merely wrong and no longer meets the lock, so the reset has lifted
  // that too.
  EXPECT_EQ(Try(game, "SignIn"), "Error: Invalid Email Or Password");
  EXPECT_EQ(Try(game, "SignIn", "capricciosa"), "");
}

TEST_F(AccountPages, ThePasswordPageDoesNotClaimAMailThatWasNotSent) {
  const std::string op = "send_reset_password_link";
  // A refusal, an unreadable reply, valid JSON without the expected fields, and no service at all.
  // Stopping comes last because the other faults need a running service.
  const std::function<void()> faults[] = {
      [&] { cloud.Refuse(op, "Failed to send email, please try again later or contact support #2"); },
      [&] { cloud.Garble(op); }, [&] { cloud.Answer(op, R"({"hello":1})"); }, [&] { cloud.Stop(); }};
  // Opened once for all the faults, since the page must stay open after each of them.
  OpenPasswordPage();
  for (const auto& spoil : faults) {
    spoil();
    game.Submit("Submit");
    EXPECT_EQ(game.TakeMessage(), "Error: Unknown Error");
    EXPECT_TRUE(game.IsOpen("ForgotPassword") && !game.IsBlocked());
  }
}

TEST_F(AccountPages, ABrokenReplyIsNoSignIn) {
  MakeAccountAndLogOut();
  const std::function<void()> faults[] = {[&] { cloud.SetFields("login", {{"jwt_passphrase", ""}}); },
                                          [&] { cloud.Garble("login"); }, [&] { cloud.Cut("login"); }};
  for (const auto& spoil : faults) {
    spoil();
    EXPECT_EQ(Try(game, "SignIn"), "Error: Unknown Error");
    EXPECT_TRUE(User::IsAnonUser());
    // A failed sign-in must not leave the address on the device either.
    EXPECT_EQ(OrvikCore::KeychainManager::GetString(User::Keys::EMAIL), "");
  }
}

TEST_F(AccountPages, ALateReplyStillCountsAfterItsWindowWasClosed) {
  cloud.Hold("signup_link");
  FillIn(game, "SignUp", PASSWORD);
  game.Tap("Submit");
  game.Back();
  game.Wait(5);
  // Closing the window does not withdraw the request, so input stays blocked until the reply
  // comes.
  EXPECT_TRUE(game.IsBlocked() && !game.IsOpen("SignUp"));

  cloud.Heal();
  game.Settle();
  EXPECT_TRUE(ShowsSignedCard() && !game.IsBlocked());
  EXPECT_EQ(game.CountLogged("Exception"), 0);
}

TEST_F(AccountPages, TheWizardLeadsToAnAccountAndItsVideo) {
  // Draws the row of dots as text, with O for the lit one: "O.." is the first of three steps.
  const auto dots = [] {
    std::string row;
    for (const auto* dot : CloudPlay::Find("Dots")->GetAllInChildren<Engine::Image>()) {
      row += dot->GetSprite() == Engine::Sprite::Load("OrvikCore/Art/account/dot_on") ? 'O' : '.';
    }
    return row;
  };
  game.TapOnPage("MyAccount/Anonymous/Lower/ConnectDevices");
  EXPECT_EQ(dots(), "O..");
  game.Tap("Submit");
  game.Tap("Privacy");
  EXPECT_THAT(game.opened, ElementsAre(cloud.Url() + "/privacy"));
  // The game only notes the address that it would open, so the page is fetched here to see that it
  // exists.
  const auto policy = Engine::Http::Get(game.opened.at(0));
  game.Settle();
  EXPECT_THAT(policy->Body(), HasSubstr("What stays on your device"));
  game.Fill("Email", EMAIL);
  game.Fill("Password", PASSWORD);
  // The field must not show the password in plain letters.
  EXPECT_THAT(game.Find("Password/Text")->Get<Engine::Text>()->GetText(), testing::Not(HasSubstr("formaggi")));
  game.Submit("Submit");
  EXPECT_EQ(dots(), "..O");
  game.Tap("Submit");
  EXPECT_TRUE(ShowsSignedCard() && !game.IsOpen("ConnectDevices"));

  // This time the video is asked for before it is prepared.
  game.TapOnPage("MyAccount/Signed/Upper/ConnectDevices");
  game.Tap("Submit");
  game.Wait(1);
  // With an account there is no sign-up step, which leaves two dots, and the video is on the
  // second.
  EXPECT_EQ(dots(), ".O");
  EXPECT_TRUE(game.Find("Video")->Get<Engine::RawImage>()->GetTexture());
  // A frame number above 5 shows that the video is really running.
  EXPECT_GT(game.Find("WindowManager/ConnectDevices")->Get<Engine::VideoPlayer>()->Frame(), 5);
}

TEST(Account, OutsideTheParentsAreaTheWizardHasAGate) {
  CloudPlay game;
  Engine::Node* button =
      Engine::Template::Load("OrvikCore/Prefabs/ConnectDevicesButton")->Instantiate(game.Find("Canvas/Screen"));
  game.Wait(1);
  EXPECT_EQ(button->LocalPosition(), Engine::Vec2(0));
  game.Tap(button);
  game.Tap("Submit");
  // The first step is open to everyone; the gate comes before the sign-up step and its privacy
  // link.
  EXPECT_FALSE(game.Find("Privacy"));
  game.PassGate();
  EXPECT_TRUE(game.Find("SignUpStep/Privacy"));
}

}  // namespace
