/*
 * Checks that a deep link delivers its content only when its token is signed with this device's
 * own token, and that a link which launches the game can use a token stored by another app. Links
 * are built by hand from a fixed payload and compared with those the manager makes. Refused links
 * are recognised by the log and by the absence of content.
 */
#include <gmock/gmock.h>

#include "cloud/identity/User.h"
#include "cloud/links/DeepLinkManager.h"
#include "engine/core/Application.h"
#include "engine/scene/Template.h"
#include "framework/tokens/JWTService.h"
#include "tests/support/CloudPlay.h"

namespace OrvikCore::DeepLink {
namespace {

using Engine::Application;
using OrvikCloud::User;

const AppContentData CONTENT{.actionType = AppContentData::ActionType::FocusOnSelection, .appContent = {3, 4}};
// The JSON form of the content above. Its field order and spacing must match what the manager
// writes, because the signature covers the exact text.
const std::string PAYLOAD =
    R"({"gameId":1,"orvikcoreVersion":34,"buildNumber":1,"appContentData":{"actionType":2,"appContent":[3,4]}})";

std::string LinkSignedWith(const std::string& key, const std::string& payload = PAYLOAD) {
  return "orvikpizzeria://?" + JWTService::GenerateToken(payload, key);
}

TEST(DeepLinks, OnlyALinkSignedOnThisDeviceCounts) {
  Testing::CloudPlay game;
  // A link with another app's scheme comes back unchanged, without a token.
  EXPECT_EQ(DeepLinkManager::AddDataToUrl("bakery://", CONTENT), "bakery://");
  Application::OnDeepLink(LinkSignedWith(""));
  EXPECT_EQ(game.CountLogged("OnDeepLinkActivated: "), 1);

  User::SetDeviceToken("ours");
  Application::OnDeepLink("orvikpizzeria://");
  Application::OnDeepLink(LinkSignedWith("theirs"));
  EXPECT_EQ(game.CountLogged("OnDeepLinkActivated: Invalid token specified: Signature verification failed!"), 1);
  // The signature is right but the payload is an array, so a valid signature alone must not
  // produce content.
  Application::OnDeepLink(LinkSignedWith("ours", "[]"));
  // The signature message begins with the same words and is included in this count.
  EXPECT_EQ(game.CountLogged("OnDeepLinkActivated: "), 3);
  EXPECT_FALSE(DeepLinkManager::Instance->LastContent());

  // A duplicate manager takes neither the instance nor a second call of the hook with it.
  Engine::Template::Load("OrvikCore/Managers/DeepLinkManager")->Instantiate();
  game.Step();
  int uses = 0;
  DeepLinkManager::TryUseDeepLinkContentAction = [&](const AppContentData&) { return ++uses; };
  const std::string link = DeepLinkManager::AddDataToUrl("orvikpizzeria://", CONTENT);
  EXPECT_EQ(link, LinkSignedWith("ours"));
  // Text added after the token must not spoil the link.
  Application::OnDeepLink(link + "?more");
  EXPECT_EQ(DeepLinkManager::Instance->LastContent(), CONTENT);
  EXPECT_EQ(uses, 1);
}

TEST(DeepLinks, TheLaunchLinkWaitsForTheKeychainOfAnotherApp) {
  const Testing::TemporaryFolder device;
  Testing::InOwnProcess([&] {
    Testing::CloudPlay bakery({.device = device.Path(), .package = "com.orvikgames.bakery"});
    // The token is set only in this other app, so the game below can get it only through the
    // device folder they share. A separate process keeps the two apps' static state apart.
    User::SetDeviceToken("ours");
    bakery.Wait(1);
  });
  const Testing::CloudPlay game({.device = device.Path(), .link = LinkSignedWith("ours")});
  EXPECT_EQ(DeepLinkManager::Instance->LastContent(), CONTENT);
}

}  // namespace
}  // namespace OrvikCore::DeepLink
