/*
 * Plays the app from its start through the splash to the home screen, then tries moves between
 * scenes, measuring time in frames at 60 to the second. The boot tests drive a Play object
 * directly and read or set the launch count in Settings, which decides whether a tap may cut the
 * splash short. The scene tests share a fixture that is already at home; they send moves through
 * the one ScreenLoader and let it come to rest before checking which canvases and objects
 * survived.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/settings/SettingsManager.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/Play.h"
#include "tests/support/TemporaryFolder.h"

namespace OrvikCore {
namespace {

using Engine::Scenes;
using Engine::Settings;

constexpr Engine::Vec2 ANYWHERE{100, 100};

TEST(Boot, TheFirstStartPlaysTheWholeSplashInTime) {
  Testing::Play play;
  ASSERT_TRUE(play.WaitForScene("CompanySplash"));
  const int64_t start = Engine::Time::Frame();
  play.Wait(1);
  play.Tap(ANYWHERE);
  ASSERT_TRUE(play.WaitForScene("Home"));
  // Six seconds at 60 frames each: the tap made one second in has not shortened the first launch.
  EXPECT_NEAR(Engine::Time::Frame() - start, 360, 2);
  EXPECT_EQ(Settings::GetInt(SettingsManager::APP_LAUNCH_KEY), 1);

  const std::vector<std::pair<std::string, double>> cues = {
      {"01_Cubes", 0.14}, {"02_Meow", 0.9},        {"02_LogoMusic", 0.9},  {"03_Blink", 1.6},
      {"04_Leap", 2.85},  {"05_KittenPeeks", 3.8}, {"06_LogoBells", 3.85}, {"ORVIK_Voice_8", 4.05}};
  // The loop indexes the sounds by cue, so a shorter list has to stop the test here. Further
  // sounds may follow the splash's own.
  ASSERT_GE(play.sounds.size(), cues.size());
  for (size_t i = 0; i < cues.size(); ++i) {
    EXPECT_EQ(play.sounds[i].clip, cues[i].first);
    // The tolerance is about two frames either way: a cue at 0.9 s falls on frame 54, so frames 52
    // to 56 pass.
    EXPECT_NEAR((play.sounds[i].frame - start) / 60., cues[i].second, 0.035) << cues[i].first;
  }
}

TEST(Boot, ALaterStartCanSkipTheSplash) {
  Testing::Play play;
  Settings::SetInt(SettingsManager::APP_LAUNCH_KEY, 2);
  ASSERT_TRUE(play.WaitForScene("CompanySplash"));
  play.Tap(ANYWHERE);
  play.Wait(0.2);
  EXPECT_TRUE(Scenes::Find("CompanySplash")) << "a finger left over from starting the app skips nothing";

  play.Tap(ANYWHERE);
  // Six frames are far too few for the rest of the splash, so getting home this soon shows that
  // the skip worked.
  EXPECT_TRUE(play.WaitForScene("Home", 0.1));
}

TEST(Boot, ASkipIsTakenFromATenthOfASecondIntoTheSplashButNeverOnTheFirstLaunch) {
  // At 60 frames a second the sixth frame after the splash starts ends its first tenth of a second.
  struct Launch {
    int number, releaseFrame;
    bool skips;
  };
  const Testing::TemporaryFolder device;
  // Launch 1 is refused although frame 6 is late enough, launch 2 is refused for being one frame
  // early, and launch 3 meets both conditions. The order must stay, because each number has to
  // match the stored count.
  for (const auto& [number, releaseFrame, skips] : {Launch{1, 6, false}, Launch{2, 5, false}, Launch{3, 6, true}}) {
    SCOPED_TRACE(fmt::format("launch {}, released at frame {}", number, releaseFrame));
    // The launches share one device folder, so the count climbs 1, 2, 3, while whatever is held in
    // memory starts afresh in each process.
    Testing::InOwnProcess([&] {
      Testing::Play play({.device = device.Path()});
      ASSERT_TRUE(play.WaitForScene("CompanySplash"));
      ASSERT_EQ(Settings::GetInt(SettingsManager::APP_LAUNCH_KEY), number);
      const int64_t start = Engine::Time::Frame();
      // The tap itself takes two frames: for a release at frame 6 the test steps 4 first. The
      // assertion after the tap guards this sum.
      play.Step(releaseFrame - 2);
      play.Tap(ANYWHERE);
      ASSERT_EQ(Engine::Time::Frame() - start, releaseFrame);
      EXPECT_EQ(play.WaitForScene("Home", 0.1), skips);
      // The voice is normally due about four seconds in. Hearing it this early shows that a skip
      // plays it at once.
      EXPECT_EQ(play.CountSounds("ORVIK_Voice_8"), skips ? 1 : 0);
    });
  }
}

TEST(Boot, TheBootSceneOverAnotherMakesNothingTwice) {
  Testing::Play play;
  play.BootTo("Home");
  // Kept from before the second load, so that the comparison fails on a replaced manager as well
  // as on a second one.
  WindowManager* manager = WindowManager::instance;
  Scenes::Load("Start", Engine::LoadMode::Additive);
  play.Step(5);

  EXPECT_EQ(Scenes::FindAll<WindowManager>(), std::vector{manager});
  EXPECT_EQ(Settings::GetInt(SettingsManager::APP_LAUNCH_KEY), 1);
  EXPECT_EQ(Scenes::Active().Name(), "Home");
}

class SceneMove : public testing::Test, public Testing::Play {
 protected:
  SceneMove() { BootTo("Home"); }

  static ScreenLoader& Loader() { return *ScreenLoader::instance; }
  static Engine::Node& CanvasOfActiveScene() { return *Scenes::Active().FindRoot("Canvas"); }
  static void SlideTo(const std::string& scene) {
    Loader().MoveToScene(scene, ScreenTransitionDirection::Right, 0.5f, ScreenTransition::Slide);
  }
  // Gives the loader one second, then steps one more frame whether or not it came to rest, so
  // callers check the state a frame after the move ended.
  bool WaitForRest() {
    const bool cameToRest = WaitUntil([] { return !Loader().IsLoadingScreen(); }, 1);
    Step();
    return cameToRest;
  }
};

TEST_F(SceneMove, SlidesByBuildOrderAndDropsASecondMove) {
  const int home = Scenes::Active().BuildIndex();
  // The first pass goes up the build order and the second comes back from there. Multiplying x by
  // the side lets one pair of checks serve both: on the way back the new screen starts at a
  // negative x, and times -1 that is positive.
  for (const auto& [target, side] : {std::pair(home + 1, 1), std::pair(home, -1)}) {
    // The Ref turns false once its node is destroyed, which is how the end of the loop sees that
    // the old canvas has gone.
    const Engine::Ref<Engine::Node> oldCanvas = &CanvasOfActiveScene();
    Loader().MoveToScene(target, 0.5f, ScreenTransition::Slide);
    Step(4);
    // Asked for in mid-slide, this move has to be dropped; the build index checked below would
    // differ if it were queued or took over.
    SlideTo("PreparationPhaseOne");
    const Engine::Node* screen = CanvasOfActiveScene().Child(0);
    EXPECT_GT(screen->LocalPosition().x * side, 0);
    EXPECT_LT(oldCanvas->Child(0)->LocalPosition().x * side, 0);

    ASSERT_TRUE(WaitForRest());
    EXPECT_EQ(Scenes::Active().BuildIndex(), target);
    EXPECT_EQ(screen->LocalPosition().x, 0);
    EXPECT_FALSE(oldCanvas);
  }
}

TEST_F(SceneMove, CarriesAnObjectToWhoeverTakesIt) {
  const Engine::Ref<Engine::Node> parcel = Engine::Node::Create("Parcel", &CanvasOfActiveScene());
  ScreenLoader::OnEndLoadingScreenCallback.Subscribe(
      &Loader(), [](Engine::Node* carried) { carried->SetParent(&CanvasOfActiveScene()); });
  // With no transition the duration of 9 is not waited out, since WaitForRest allows only one
  // second. The parcel hangs under the old canvas, so it outlives the move only because the
  // callback gives it a new parent.
  Loader().MoveToScene("Select", ScreenTransitionDirection::Right, 9, ScreenTransition::None, parcel);
  ASSERT_TRUE(WaitForRest());
  ASSERT_TRUE(parcel);
  EXPECT_EQ(parcel->GetScene().Name(), "Select");
}

TEST_F(SceneMove, RecoversFromAFailedLoadAndFromALoadInMidSlide) {
  const Engine::Ref<Engine::Node> oldCanvas = &CanvasOfActiveScene();
  SlideTo("Nowhere");
  ASSERT_TRUE(WaitForRest());
  EXPECT_TRUE(oldCanvas) << "with no scene to replace it, the screen stays";

  SlideTo("Select");
  // Ten frames are a third of the half-second slide, so the direct load lands while both screens
  // are still moving.
  Step(10);
  Load("Select");
  ASSERT_TRUE(WaitForRest());
  EXPECT_FALSE(oldCanvas);

  Back();
  EXPECT_TRUE(WaitForScene("Home", 1));
}

}  // namespace
}  // namespace OrvikCore
