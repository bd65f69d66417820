/*
 * Decorates a room by touches, photographs it, and then starts a second game on the same device
 * folder. The first game ends with its lambda, so the folder is what links the two. The stored
 * photo is compared byte for byte with the picture in the Select scene and with a new one taken of
 * the reloaded room.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/storage/Files.h"
#include "tests/support/Decorator.h"
#include "tests/support/Play.h"

using namespace Engine;
using Testing::Decorator;
using Testing::Play;

namespace {

void Decorate(Play& play, Decorator& child) {
  child.HoldFromBar(Decorator::TINTED_WALL, {3, 1});
  play.Up();
  play.Wait(2);
  play.Tap(child.ShowCell(Decorator::FLOOR));
  play.Wait(1.5);

  const auto& chair = child.Place(Decorator::TABLE + 1, {-1, -1.5f});
  const auto& table = child.Place(Decorator::TABLE, {1, -2});
  child.Pinch(4);
  child.TapHelper("FlipButton");
  child.TapHelper("SortingOrderButton");
  // The pinch and both buttons work on the table, which was placed last.
  EXPECT_GT(table.Scale(), 1.2f);
  EXPECT_LT(table.SortingOrder(), chair.SortingOrder());

  const auto& cup = child.Place(Decorator::CUP, {2, -0.6f});
  EXPECT_EQ(cup.Properties().LargeItem, &table);
  child.Place(Decorator::LAMP, {-4, 0});
  child.Place(Decorator::PICTURE, {5, 2});
  child.Bin(child.Place(Decorator::TABLE, {-5, -1}));
  // Six items were placed and one was binned; the wall and the floor do not count.
  EXPECT_EQ(child.Items().size(), 5u);
}

/// To the left end, and from there back to the very middle.
void PanThereAndBack(Play& play) {
  Node& camera = Camera::Main()->GetNode();
  for (int swipe = 0; swipe < 2; ++swipe) play.Drag({100, 10}, {1100, 10});
  EXPECT_NEAR(Camera::Main()->View().min.x, -20.225f, 1e-3);
  // A unit is 100 pixels, so a camera at x = -10 would need a drag from 1200 to 200.
  play.Drag({1200, 10}, {1200 + camera.Position().x * 100, 10});
  EXPECT_NEAR(camera.Position().x, 0, 1e-3);
  // The drag may end up to 0.001 off, which could change the pixels of the photo.
  camera.SetPosition(Vec2(0));
  play.Wait(1);
}

TEST(Decorating, ARoomIsMadeByTouchesAndIsTheSameAfterARestart) {
  const Testing::TemporaryFolder device;
  Testing::InOwnProcess([&] {
    Play play({.device = device.Path()});
    Decorator child(play);
    play.Step(3);
    child.Enter();
    Decorate(play, child);
    PanThereAndBack(play);

    child.TapInMenu("CameraButton");
    play.Tap("Download");
    play.Wait(1.6);
    child.TapInMenu("HomeButton");
    play.Wait(0.5);
    EXPECT_TRUE(Scenes::Find("BackgroundMakerGameOver"));
    play.Tap("PlayAgain");
    EXPECT_TRUE(play.WaitForScene("Home"));
    EXPECT_THAT(play.GameErrors(), testing::IsEmpty());
  });

  Play play({.device = device.Path()});
  // The / binds before the +, so the product's name is appended directly to "Pictures/" and the
  // slash at its end is needed.
  const std::vector photos(std::filesystem::directory_iterator(device / "Pictures/" + Application::ProductName), {});
  ASSERT_EQ(photos.size(), 1u);
  const Pixels photo = DecodeImage(Files::Read(photos[0].path()).value()).value();

  play.BootTo("Select");
  play.Wait(1);
  EXPECT_TRUE(play.Find("OwnRoom")->Get<Image>()->GetSprite()->texture->GetPixels().rgba == photo.rgba);

  Decorator child(play);
  child.Enter();
  child.TapInMenu("CameraButton");
  EXPECT_TRUE(play.Find("Screenshot")->Get<Image>()->GetSprite()->texture->GetPixels().rgba == photo.rgba);
  EXPECT_THAT(play.GameErrors(), testing::IsEmpty());
}

}  // namespace
