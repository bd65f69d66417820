/*
 * Checks the closing scene, where the finished pizza is served, bitten, photographed and left. The
 * fixture boots to Home; Serve builds a small tray from an inline template and hands it to the
 * screen loader, which carries it into Snapshot. The tests compare screen pixels, counted sounds,
 * a stored setting and the album folder on disk. Two cases enter the scene without a tray or with
 * a shape that has no baked picture.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/render/Effects.h"
#include "engine/render/Image.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/state/GameData.h"
#include "shell/scenes/GlobalEvents.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/toolkit/parts/PlaySound.h"
#include "tests/support/Play.h"

namespace {

using namespace Engine;
using namespace OrvikCore;

class SessionEnd : public testing::Test {
 protected:
  SessionEnd() { play.BootTo("Home"); }

  /// Carries a pizza over as the oven does. Its `PlaySound` stands for the behaviour of a live dough.
  void Serve() {
    Node* tray = Template::Parse(R"({"name": "Tray", "children": [
        {"name": "Pad", "components": {"Image": {"sprite": "PhaseTwo/pizza_pad"}}},
        {"name": "Pizza", "components": {"Image": {"sprite": "Themes/Baked/Circle/dough_B"}, "PlaySound": {}}}]})",
                                 "tray")
                     ->Instantiate(play.Find("Canvas/Screen"));
    ScreenLoader::instance->MoveToScene("Snapshot", ScreenTransitionDirection::Right, 0, ScreenTransition::None, tray);
    // The tests look at the tray right after this pause, so it has to outlast the move between
    // scenes.
    play.Wait(3.2);
  }

  // Points are given in the local space of Bites, with {0, 0} at its origin, and so do not depend
  // on the screen's size.
  Vec2 OnTray(Vec2 point) { return play.Find("Bites")->ToWorld(point); }

  // Packs the upper four bits of red, green and blue into one number and leaves alpha out: the
  // bytes A7, 3C, F0 give 0x0A030F.
  static uint32_t PixelOf(const Pixels& picture, Vec2 point) {
    // Four bytes a pixel, row after row: in a picture 100 wide, point (3, 2) starts at byte (2 *
    // 100 + 3) * 4 = 812.
    const uint8_t* pixel =
        &picture.rgba.at((static_cast<int>(point.y) * picture.width + static_cast<int>(point.x)) * 4);
    // Without the lowest bits, which filtering may change.
    return (pixel[0] >> 4 << 16) | (pixel[1] >> 4 << 8) | pixel[2] >> 4;
  }

  std::string Album() { return play.GetOptions().device + "/Pictures/" + Application::ProductName; }

  Testing::Play play;
};

TEST_F(SessionEnd, ThePizzaIsCutAndABiteShowsTheTray) {
  Serve();
  EXPECT_EQ(Settings::GetInt("orvikcore_finish_game"), 1);
  EXPECT_EQ(play.CountSounds("Session End 1"), 1);
  EXPECT_EQ(play.Find("Tray")->GetAllInChildren<PlaySound>(true).size(), 1u) << "the copy has no behaviour";
  EXPECT_EQ(play.Find("PizzaMask")->Get<Image>()->FillAmount(), 1);

  const Vec2 spot = OnTray({200, 90});
  const uint32_t pizza = PixelOf(play.Shot(), spot);
  play.Tap(spot);
  play.Wait(0.7);
  const uint32_t bitten = PixelOf(play.Shot(), spot);
  // With pizza and bites both hidden, the tray is what remains at the spot. An equal pixel then
  // shows that the bite opened a view of the tray and did not paint something over the pizza.
  play.Find("PizzaMask")->SetActive(false);
  play.Find("Bites")->SetActive(false);
  EXPECT_NE(bitten, pizza);
  EXPECT_EQ(bitten, PixelOf(play.Shot(), spot));
  EXPECT_THAT(play.GameErrors(), testing::IsEmpty());
}

TEST_F(SessionEnd, OnlyPressesThatMeetPizzaAreBitesHoweverShortTheyAre) {
  Serve();
  const auto blink = [this](Vec2 point) {
    // Both phases are sent before a frame runs, so the whole press fits between two frames.
    Input::SendTouch(0, TouchPhase::Began, OnTray(point));
    Input::SendTouch(0, TouchPhase::Ended, OnTray(point));
    play.Step(3);
  };
  blink({0, 200});
  EXPECT_EQ(play.CountSounds("Bite "), 1);
  EXPECT_TRUE(play.Find("Crumbs"));
  for (int press = 0; press < 6; ++press) blink({480, 480});
  EXPECT_EQ(play.CountSounds("Bite "), 1) << "the tray's transparent corner is no pizza";

  // While a core scene is open the pizza must not react. The same press counts again after the
  // close, which takes the bites from 1 to 2.
  GlobalEvents::OnCoreSceneOpen("Library");
  blink({0, -200});
  EXPECT_EQ(play.CountSounds("Bite "), 1);
  GlobalEvents::OnCoreSceneClose("Library");
  blink({0, -200});
  EXPECT_EQ(play.CountSounds("Bite "), 2);
  EXPECT_TRUE(play.Find<SoftMask>()->IsEnabled());
}

TEST_F(SessionEnd, OnePhotoIsSavedWithoutTheButtonsAndAFailedOneDoesNotCount) {
  Serve();
  // One point serves as the tap target and as the pixel compared later, so it has to lie on the
  // button.
  const Vec2 button = play.CenterOf(play.Find("PhotoButton")) + Vec2(0, -35);
  const uint32_t buttonColour = PixelOf(play.Shot(), button);

  // An ordinary file where the album folder belongs makes the saving fail, so neither the sound
  // nor the flash may come.
  Files::Write(Album(), "a file in the album's place");
  play.Tap(button);
  play.Step(2);
  EXPECT_EQ(play.CountSounds("SuccessV"), 0);
  EXPECT_FALSE(play.Find("Flash"));

  std::filesystem::remove(Album());
  // The failed attempt must not have used up the photo, and twenty quick taps must still save a
  // single one.
  for (int tap = 0; tap < 20; ++tap) play.Tap(button);
  EXPECT_EQ(play.CountSounds("SuccessV"), 1);
  // The empty braces make the end iterator, so the vector holds every entry of the folder.
  const std::vector photos(std::filesystem::directory_iterator(Album()), {});
  ASSERT_EQ(photos.size(), 1u);
  const Pixels photo = DecodeImage(Files::Read(photos[0].path()).value()).value();
  EXPECT_EQ(photo.width, Screen::Width());
  // Another colour at the button's point shows that the button was hidden while the picture was
  // taken.
  EXPECT_NE(PixelOf(photo, button), buttonColour);

  play.Wait(1);
  EXPECT_EQ(play.Find("PhotoFrame")->LocalScale(), Vec2(0));
  play.Tap("PlayAgainButton");
  EXPECT_TRUE(play.WaitForScene("Home"));
}

TEST_F(SessionEnd, ItWorksWithoutATray) {
  GameData::CharacterIndex = static_cast<int>(CharacterKind::Random);
  ScreenLoader::instance->MoveToScene("Snapshot", ScreenTransitionDirection::Right, 0, ScreenTransition::None);
  play.Wait(0.5);
  play.Tap(OnTray({0, 0}));
  play.Step(2);
  EXPECT_EQ(play.CountSounds("Bite "), 1);
  EXPECT_THAT(play.Find("Chef")->Get<Image>()->GetSprite()->path, testing::StartsWith("Themes/9/chef-0"));
  EXPECT_THAT(play.GameErrors(), testing::IsEmpty());
}

TEST_F(SessionEnd, WithoutTheBakedDoughsPictureTheSessionStillCounts) {
  // This value has no shape name, so its number ends up in the path. The failed lookup is logged
  // once, and the setting and the sound must come regardless.
  GameData::CurrentShapeType = static_cast<ShapeType>(7);
  Serve();
  EXPECT_EQ(play.CountLogged("is null for path[Themes/Baked/7/dough_B]"), 1);
  EXPECT_EQ(Settings::GetInt("orvikcore_finish_game"), 1);
  EXPECT_EQ(play.CountSounds("Session End"), 1);
}

}  // namespace
