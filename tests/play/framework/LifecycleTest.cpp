/*
 * Drives a simulated phone through focus loss, backgrounding, network changes, the back key and
 * the removal of another app, and checks what the game sends in answer. The fixture subscribes to
 * the pause and resume actions before a game exists and appends a word for each call to one
 * string, so an expectation on that string covers both the number and the order of calls.
 * Simulated time moves through the waits between steps, and several tests depend on how much of it
 * has passed.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/storage/Files.h"
#include "framework/files/AndroidFileManager.h"
#include "framework/files/FileManager.h"
#include "framework/keychain/KeychainManager.h"
#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/lifecycle/NativeEventsReceiver.h"
#include "tests/support/CloudPlay.h"
#include "tests/support/OtherApp.h"

namespace OrvikCore {
namespace {

using Testing::CloudPlay;

struct Lifecycle : testing::Test, Engine::Object {
  Lifecycle() {
    LifecycleFlags::OnGamePauseAction.Subscribe(this, [this] { calls += "pause "; });
    LifecycleFlags::OnGameResumeAction.Subscribe(this, [this] { calls += "resume "; });
  }

  // Both focus changes come without a wait between them, so the game sees a loss and a return at
  // the same moment.
  static void Blink(Testing::Play& game) {
    game.GetRuntime().SetFocus(false);
    game.GetRuntime().SetFocus(true);
  }

  Testing::TemporaryFolder device;
  std::string calls;
};

TEST_F(Lifecycle, RequestsCloseTogetherMakeOneResume) {
  CloudPlay game;
  Blink(game);
  game.Wait(0.07);
  NativeEventsReceiver::OnReachabilityChangedAction(NativeEventsReceiver::NetworkStatus::ReachableViaWiFi);
  game.Wait(0.07);
  // By now 0.07 + 0.07 = 0.14 seconds have passed since the blink, and the resume is still
  // pending: the pause is recorded and the flag is set.
  EXPECT_EQ(calls, "pause ");
  EXPECT_TRUE(LifecycleFlags::IsAboutToCallOnGameResume);

  game.Wait(0.1);
  NativeEventsReceiver::OnReachabilityChangedAction(NativeEventsReceiver::NetworkStatus::NotReachable);
  game.Wait(1);
  EXPECT_EQ(calls, "pause resume ");
  EXPECT_FALSE(LifecycleFlags::IsAboutToCallOnGameResume);
}

TEST_F(Lifecycle, FocusIsIgnoredWhileBootingAndWhileAKeychainChangeSpreads) {
  Testing::InstallApp(device.Path(), "com.orvikgames.other");
  Testing::Play game({.device = device.Path()});
  // This blink comes before the boot and the next right after the keychain write. The empty string
  // below covers both.
  Blink(game);
  game.BootTo("Home");
  game.Wait(1);
  KeychainManager::SetString("key", "value");
  Blink(game);
  game.Wait(1);
  EXPECT_EQ(calls, "");

  Blink(game);
  game.Wait(1);
  EXPECT_EQ(calls, "pause resume ");
}

TEST_F(Lifecycle, GoingToTheBackgroundAndBackSendsOneRowEachAtOnce) {
  Testing::CloudService service;
  CloudPlay game;
  for (const bool isPaused : {true, false}) {
    game.GetRuntime().SetPaused(isPaused);
    game.Settle();
  }
  std::string rows;
  for (const auto& event : service.Events("Custom")) rows += event["multiple_custom_info"].dump();
  // The character class accepts plain quotes as well as escaped ones, so the match holds whether
  // the info is nested JSON or JSON inside a string. Action 5 must come before 6.
  EXPECT_THAT(rows, testing::ContainsRegex(R"(action[\\":]+5.*action[\\":]+6)"));
}

TEST_F(Lifecycle, TheExitDialogQuitsOnlyOnYes) {
  {
    CloudPlay game;
    const auto ask = [&game] {
      game.Back();
      game.Wait(0.4);
      // A failed ASSERT leaves the lambda and not the test, so the steps after it would still run.
      ASSERT_TRUE(game.Find("AlertDialog"));
    };
    ask();
    game.Back();
    ask();
    game.Tap("Negative");
    EXPECT_FALSE(Engine::Application::IsQuitRequested);
    ask();
    game.Tap("Positive");
    EXPECT_TRUE(Engine::Application::IsQuitRequested);
    // Yes merely requests the quit. The quitting flag is set when the game is destroyed at the end
    // of this block.
    EXPECT_FALSE(LifecycleFlags::IsApplicationQuitting);
  }
  EXPECT_TRUE(LifecycleFlags::IsApplicationQuitting);
}

TEST_F(Lifecycle, TwoCopiesShareAPictureAndAKeyUntilTheSavingAppIsRemoved) {
  const std::string saver = "com.orvikgames.first";
  const std::string picture = "Picture";
  // The saving app runs in its own process, so the second app can learn of the picture and the key
  // through the shared device folder and not through static managers.
  Testing::InOwnProcess([&] {
    CloudPlay game({.device = device.Path(), .package = saver});
    FileManager::Instance->SaveSharedTexture(picture, Engine::Texture::Create(3, 3));
    KeychainManager::SetString("key", "shared");
  });

  CloudPlay game({.device = device.Path(), .package = "com.orvikgames.second"});
  AndroidFileManager::OnChangedSavingFilesAppsPackageAction.Subscribe(this, [this] { calls += "election "; });
  EXPECT_EQ(KeychainManager::GetString("key"), "shared");
  EXPECT_TRUE(FileManager::Instance->GetSharedSprite(picture));

  // Deleting the package folder plays the part of uninstalling. The election has to fall between
  // pause and resume; the picture goes with its app, while the key survives.
  Engine::Files::RemoveFolder(Device::DeviceFolder(device.Path()).PackageFolder(saver));
  game.StayAway(5);
  EXPECT_EQ(calls, "pause election resume ");
  EXPECT_FALSE(FileManager::Instance->SharedTextureExists(picture));
  EXPECT_EQ(KeychainManager::GetString("key"), "shared");
}

}  // namespace
}  // namespace OrvikCore
