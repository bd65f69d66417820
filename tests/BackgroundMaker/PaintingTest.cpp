/*
 * Plays wall and floor strokes from the bar onto the room and checks what gets saved, drawn and
 * left alone. The stroke tests drag or tap a bar cell, wait for the stroke to finish, and read
 * four look IDs back from the saved settings, where -1 means a half has no look. Screenshot
 * pixels, materials and the camera position cover what the saved IDs cannot show.
 */
#include "engine/render/Renderers.h"
#include "tests/BackgroundMaker/RoomFixture.h"

using namespace BackgroundMaker;
using namespace Engine;
using Testing::Decorator;
using testing::ElementsAre;

namespace {

class RoomPainting : public Testing::RoomFixture {
 protected:
  /// Right wall, left wall, right floor, left floor.
  static std::vector<int> Looks() {
    // The looks are read from the settings and not from the live room, so without this save they
    // would be those of an earlier one.
    Save();
    BackgroundData data;
    FromJson(Settings::GetString("BackgroundMakerBackgroundData"), data);
    return {data.RightWallItemModelID, data.LeftWallItemModelID, data.RightFloorItemModelID, data.LeftFloorItemModelID};
  }
  static const Material& MaterialOf(const std::string& surface) {
    return Testing::Play::Find(surface)->Get<MeshRenderer>()->GetMaterial();
  }
  void Stroke(int id, Vec2 finger) {
    child.HoldFromBar(id, finger);
    play.Up();
    // Lets the stroke finish, because a new stroke cuts short one that is still running.
    play.Wait(2);
  }
};

TEST_F(RoomPainting, AStrokePaintsTheHalfOnWhichItEndsAndNothingOffItsSurface) {
  // Both strokes end on the wrong surface: y = -4.5 is floor under a wall look and y = 3 is wall
  // under a floor look, so all four halves stay at -1.
  Stroke(Decorator::TINTED_WALL, {2, -4.5f});
  Stroke(Decorator::FLOOR, {2, 3});
  EXPECT_THAT(Looks(), ElementsAre(-1, -1, -1, -1));
  EXPECT_TRUE(child.IsBarOpen());

  Stroke(Decorator::TINTED_WALL, {2, 1});
  Stroke(Decorator::PLAIN_WALL, {-4, 1});
  Stroke(Decorator::FLOOR, {-3, -3});
  Stroke(Decorator::OTHER_FLOOR, {5, -3});
  // The sign of x picks the half: 501 ended at x = 2 and lands on the right wall, 502 at x = -4 on
  // the left one.
  EXPECT_THAT(Looks(), ElementsAre(501, 502, 302, 301));
  EXPECT_NE(MaterialOf("RightSideWall").color, Color::WHITE);
  EXPECT_EQ(MaterialOf("LeftSideWall").color, Color::WHITE);
  EXPECT_THAT(child.Items(), testing::IsEmpty());

  play.Tap(child.ShowCell(500));
  EXPECT_THAT(Looks(), ElementsAre(-1, -1, 302, 301));
}

TEST(RoomLook, IsTintedOnlyByAChipThatHasAColour) {
  const Color pink{1, 0.5f, 0.7f, 1};
  EXPECT_EQ((WorldCore::ItemModel{.IsSecondSprite = true, .Colors = {pink}}.Tint()), pink);
  EXPECT_EQ((WorldCore::ItemModel{.IsSecondSprite = true}.Tint()), Color::WHITE);
  EXPECT_EQ((WorldCore::ItemModel{.Colors = {pink}}.Tint()), Color::WHITE);
}

TEST_F(RoomPainting, RestingShowsTheLookOnThatHalfAloneAndMovingTakesItBack) {
  const auto pixel = [&](float x) {
    const Vec2 point = At(x, 3);
    return Texture::Create(play.Shot())->GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
  };
  const Color left = pixel(-6), right = pixel(2);
  child.HoldFromBar(Decorator::TINTED_WALL, {-1, -2});
  play.Wait(1.5);
  EXPECT_NE(pixel(-6), left);
  EXPECT_EQ(pixel(2), right);
  // The finger is still down here, so the left half must return to its old pixel without a
  // release.
  play.MoveTo(At(-2, -2), 50);
  EXPECT_EQ(pixel(-6), left);
}

TEST_F(RoomPainting, AStrokeReleasedOnTheSeamEndsAndFreesTheRoom) {
  child.HoldFromBar(Decorator::TINTED_WALL, {2, 1});
  play.MoveTo(At(-2, 1));
  play.Step();
  play.Up();
  play.Wait(2);
  // Either half may win at the seam, but exactly one of them must take the look.
  EXPECT_EQ(std::ranges::count(Looks(), Decorator::TINTED_WALL), 1);
  EXPECT_TRUE(child.IsBarOpen());
  play.Drag(At(-2, 0), At(-4, 0));
  EXPECT_GT(CameraX(), 1);
}

TEST_F(RoomPainting, OverlappingStrokesEachCommitTheirOwnLook) {
  const Vec2 cell = child.ShowCell(Decorator::TINTED_WALL);
  // Taken before the strokes, so that the drawn wall can be checked as well as the saved ID.
  const TexturePtr texture = child.CellOf(Decorator::TINTED_WALL)->GetItemModel()->ItemSprite.Load()->texture;
  play.Tap(cell);
  play.Tap(&child.CellOf(500)->GetNode());
  play.Wait(2);
  EXPECT_THAT(Looks(), ElementsAre(-1, 501, -1, -1));
  EXPECT_EQ(MaterialOf("LeftBackWall").texture, texture);

  // The second stroke cuts the first short, and comes to nothing itself.
  play.Tap(&child.CellOf(Decorator::PLAIN_WALL)->GetNode());
  play.Down(cell);
  play.MoveTo(cell - Vec2(40, 0));
  // Ends the wall stroke over the floor, so it paints nothing, while the 502 it interrupted must
  // still be committed.
  play.MoveTo(At(2, -4.8f), 3);
  play.Step(3);
  play.Up();
  play.Wait(2);
  EXPECT_THAT(Looks(), ElementsAre(-1, 502, -1, -1));
}

TEST_F(RoomPainting, AStrokeLeavesATappedItemAloneAndTheToolTakesNoTouches) {
  play.Tap(child.ShowCell(Decorator::TABLE));
  play.Tap(child.ShowCell(Decorator::FLOOR));
  play.Wait(0.3);
  EXPECT_THAT(RaycastAll(At(0, -2)), testing::Not(testing::Contains(play.Find("Brush"))));
  play.Wait(1);
  Stroke(Decorator::PLAIN_WALL, {2, 1});
  EXPECT_THAT(Looks(), ElementsAre(502, -1, -1, 301));
  EXPECT_EQ(play.CountSounds("Item End Drag"), 0);
}

}  // namespace
