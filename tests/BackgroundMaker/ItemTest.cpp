/*
 * Handles placed items with scripted fingers: dragging, resizing, layering, mirroring and binning,
 * alone or with a small item on a large one. Touches go in as screen points, while the checks
 * mostly read world positions, scales and layers. A small item on a large one is a child of its
 * picture, so `Scale` is its own local scale times the large one's, and several tests turn on
 * which of the two a limit applies to. Waits separate a swipe from a hold and let animations end.
 */
#include "engine/core/Application.h"
#include "engine/render/Renderers.h"
#include "tests/BackgroundMaker/RoomFixture.h"

using namespace Engine;
using Testing::Decorator;

namespace {

class RoomItem : public Testing::RoomFixture {
 protected:
  static bool IsSeen(const std::string& helper) {
    return Testing::Play::Find(helper)->Get<SpriteRenderer>()->IsEnabled();
  }
  // 6.5 while the bin is away and 4.85 when it has come.
  static float BinY() { return Testing::Play::Find("Camera/Bin")->Position().y; }
  /// Two fingers down, away from every item, for a second.
  void HoldTwoFingersStill() {
    play.Down(At(-4, -4.7f), 0);
    play.Down(At(0, -4.7f), 1);
    play.Wait(1);
    play.Up(1);
    play.Up(0);
    play.Wait(0.5);
  }
  static const std::string& LayerOf(const Item& item) { return item.GetNode().Get<SortingGroup>()->SortingLayer(); }
  /// A point just above a table's middle.
  static Vec2 On(const Item& table) {
    return table.GetNode().Position() + Vec2(0.6f, table.Properties().SpriteHalfVector.y * 0.7f);
  }
};

TEST_F(RoomItem, ATapOnACellPlacesItInTheMiddleAndALampHangsFromTheCeiling) {
  play.Tap(child.ShowCell(Decorator::TABLE));
  play.Tap(child.ShowCell(Decorator::LAMP));
  child.CloseBar();
  const Item &table = *child.Items().at(0), &lamp = *child.Items().at(1);
  EXPECT_EQ(table.GetNode().Position(), Vec2(0));
  EXPECT_FALSE(table.IsSelected());
  EXPECT_FALSE(IsSeen("TopHandle"));

  // The ceiling is at 5.12. The lamp's top must stay there when it is dragged down to -2,
  // enlarged, or moved after a pinch that was cut off.
  const auto top = [&] { return lamp.Properties().SpriteRenderer->WorldBounds().max.y; };
  child.Move(lamp, {-4, -2});
  child.Pinch(2);
  EXPECT_GT(lamp.Scale(), 1.1f);
  EXPECT_NEAR(top(), 5.12f, 1e-3);

  // The fingers are still down when the selection goes.
  play.Down(At(-3, -4.9f), 0);
  play.Down(At(4, -4.9f), 1);
  play.MoveTo(At(1, -4.9f), 40, 1);
  Item::OnResetStateAction();
  play.Up(0);
  play.Up(1);
  // An offset left over from the cut-off pinch would show here, and in the top edge after the next
  // move.
  EXPECT_EQ(lamp.Picture().LocalPosition(), Vec2(0));
  child.Move(lamp, {4, 0});
  EXPECT_NEAR(top(), 5.12f, 1e-3);

  child.Select(table);
  EXPECT_TRUE(IsSeen("TopHandle"));
}

TEST_F(RoomItem, AQuickSwipePansAndAHeldOneCarries) {
  const Item& table = child.Place(Decorator::TABLE, {0, -1});
  child.TapEmptyRoom();
  const Vec2 grip = child.GripOf(table), place = table.GetNode().Position();
  // Three frames are too short for a hold, so the room moves instead: 100 pixels to the left bring
  // the camera to 1.
  play.Drag(grip, grip - Vec2(100, 0), 3);
  play.Wait(0.5);
  EXPECT_NEAR(CameraX(), 1, 1e-3);
  EXPECT_EQ(table.GetNode().Position(), place);
  EXPECT_FALSE(table.IsSelected());

  // A swipe that ends under two fingers does not spoil the next drag.
  play.Down(child.GripOf(table));
  play.MoveTo(child.GripOf(table) + Vec2(40, 0), 2);
  play.Down(At(-5, -4.9f), 1);
  play.Up(0);
  play.Up(1);
  play.Wait(0.3);
  child.Move(table, {3, 1});
  EXPECT_LT(Distance(table.GetNode().Position(), {3, 1}), 0.02f);
  EXPECT_FALSE(table.IsDragged());
}

TEST_F(RoomItem, HoldingItAtTheEdgeScrollsToTheEndOfTheRoom) {
  const Item& table = child.Place(Decorator::TABLE, {0, -1});
  child.Carry(table, {0, -1});
  // Ten pixels from the side count as the edge. The room scrolls about 4 units in the first second
  // and stops when the view's right side reaches 20.225.
  play.MoveTo({Screen::Width() - 10, 300}, 5);
  play.Wait(1);
  EXPECT_NEAR(CameraX(), 4, 0.3);
  play.Wait(3);
  EXPECT_NEAR(Camera::Main()->View().max.x, 20.225f, 1e-3);
  // The bin travels with the camera, 0.325 from the view's left side.
  EXPECT_NEAR(Testing::Play::Find("Camera/Bin")->Position().x, Camera::Main()->View().min.x + 0.325f, 1e-3);
  EXPECT_GT(table.GetNode().Position().x, 18);
}

TEST_F(RoomItem, TheBinComesAfterAMomentAndTakesWhatSitsOnTheItemToo) {
  // Held as `Ref`s, because both items are destroyed below and must then test as null.
  const Ref<Item> table = &child.Place(Decorator::TABLE, {-2, -1});
  const Ref<Item> cup = &child.Place(Decorator::CUP, On(*table));
  ASSERT_EQ(cup->Properties().LargeItem, table);

  child.Carry(*table, {-1, -1});
  // Right after the pick-up the bin has not moved yet; 0.6 s later it is in place.
  EXPECT_EQ(BinY(), 6.5f);
  play.Wait(0.6);
  EXPECT_EQ(BinY(), 4.85f);
  play.Up();
  child.Bin(*table);
  EXPECT_FALSE(table || cup);
  EXPECT_THAT(child.Items(), testing::IsEmpty());
  EXPECT_EQ(BinY(), 6.5f);
  // Two items go, but the sound plays once.
  EXPECT_EQ(play.CountSounds("Trash"), 1);
}

TEST_F(RoomItem, ASecondFingerTurnsAThrowIntoADropAndMakesNoNewItem) {
  const Item& table = child.Place(Decorator::TABLE, {0, -1});
  // Still over the bin, though off its middle. The wait lets the bin arrive, so a plain release
  // here would throw the table away.
  child.Carry(table, child.BinPlace() + Vec2(0.5f, -0.5f));
  play.Wait(1);
  play.Down(At(3, -4.9f), 1);
  play.Up(0);
  play.Wait(1.2);
  EXPECT_EQ(LayerOf(table), "FrontItems");
  EXPECT_EQ(BinY(), 6.5f);
  EXPECT_TRUE(IsShown("MenuButton"));
  play.Up(1);

  const Vec2 cell = child.ShowCell(Decorator::CUP);
  // With one finger resting on a tab, dragging a cell out must make no item, which leaves the
  // table as the only one.
  play.Down(Testing::Play::CenterOf(play.Find("SmallObjectsTab")), 1);
  play.Drag(cell, cell - Vec2(300, 0));
  play.Up(1);
  EXPECT_EQ(child.Items().size(), 1u);
}

TEST_F(RoomItem, TheBinTakesNothingWhileItIsAwayAndLeavesTheHelpersBehindTheBar) {
  const Ref<Item> table = &child.Place(Decorator::TABLE, {0, -1});
  // Let go at the bin's place before the bin has come down, so the table must survive.
  child.Carry(*table, {child.BinPlace().x, 5});
  play.Up();
  play.Wait(1);
  ASSERT_TRUE(table);

  // Binning one table and tapping in another must leave the handles on this layer for the new one.
  child.Bin(child.Place(Decorator::TABLE, {0, -1}));
  play.Tap(child.ShowCell(Decorator::TABLE));
  EXPECT_EQ(play.Find("TopHandle")->Get<SpriteRenderer>()->SortingLayer(), "AboveItems");
}

TEST_F(RoomItem, AMouseThatLeavesTheWindowScrollsTheRoomAndLosesNothing) {
  const Item& table = child.Place(Decorator::TABLE, {0, -1});
  child.Carry(table, {0, -1});
  // 400 pixels outside the window, to the right and below. The table must still overlap the view:
  // its top above the view's bottom, and its left side short of the view's right.
  play.MoveTo({Screen::Width() + 400, -400}, 2);
  play.Wait(1);
  play.Up();
  EXPECT_GT(CameraX(), 3);
  const Rect view = Camera::Main()->View(), box = table.Properties().SpriteRenderer->WorldBounds();
  EXPECT_GT(box.max.y, view.min.y);
  EXPECT_LT(box.min.x, view.max.x);
}

TEST_F(RoomItem, APinchWorksWithOneFingerOnTheItemAndOneBesideIt) {
  const Item& table = child.Place(Decorator::TABLE, {0, -1});
  for (const bool isItemFirst : {true, false}) {
    const float scale = table.Scale();
    const Vec2 grip = child.GripOf(table), beside = At(4, 2);
    // Finger 0 is the one on the table in both rounds; only the order of touching changes. Finger
    // 1 then moves away from the table, which must add more than 0.1 to the scale that the round
    // began with.
    isItemFirst ? play.Down(grip, 0) : play.Down(beside, 1);
    play.Step(2);
    isItemFirst ? play.Down(beside, 1) : play.Down(grip, 0);
    play.Wait(0.2);
    play.MoveTo(At(5, 3), 40, 1);
    play.Up(1);
    play.Up(0);
    play.Wait(0.3);
    EXPECT_GT(table.Scale(), scale + 0.1f) << isItemFirst;
  }
}

TEST_F(RoomItem, AHandleDragUnderTwoFingersAndAProbeWithoutAnItemDoNothing) {
  const Item& table = child.Place(Decorator::TABLE, {0, 0});
  const Vec2 handle = Testing::Play::CenterOf(play.Find("TopHandle")), place = table.GetNode().Position();
  play.Down(handle, 0);
  play.Down(child.GripOf(table), 1);
  // The short move may still resize a little, hence the tolerance of 0.15. The 200 pixels after
  // finger 1 has lifted must add nothing.
  play.MoveTo(handle + Vec2(20, 20), 2, 0);
  play.Up(1);
  play.MoveTo(handle + Vec2(200, 200), 40, 0);
  play.Up(0);
  EXPECT_NEAR(table.Scale(), 1, 0.15);
  EXPECT_LT(Distance(table.GetNode().Position(), place), 1e-3);

  child.Bin(table);
  // Nothing is selected once the table is binned, so moving the probe must not bring up the
  // buttons.
  play.Find("Probe")->SetPosition({0, -6});
  play.Wait(0.5);
  EXPECT_FALSE(IsSeen("FlipButton"));
}

TEST_F(RoomItem, TheMenuComesBackAfterAVeryShortDrag) {
  const Vec2 grip = child.GripOf(child.Place(Decorator::TABLE, {0, -1}));
  // The drag is over within three frames, almost as it begins, and the menu must still return.
  play.Drag(grip, grip + Vec2(60, 0), 3);
  play.Wait(2);
  EXPECT_TRUE(IsShown("MenuButton"));
}

TEST_F(RoomItem, HandlesResizeAboutTheOppositeCornerWithinTheLimits) {
  const Item& table = child.Place(Decorator::TABLE, {0, 0});
  const auto box = [&] { return table.Properties().SpriteRenderer->WorldBounds(); };
  // Leaves the finger down, so that each caller decides how the drag ends.
  const auto pull = [&](const char* handle, Vec2 way) {
    const Vec2 from = Testing::Play::CenterOf(play.Find(handle));
    play.Down(from);
    play.MoveTo(from + way, 20);
    play.Wait(0.6);
  };
  const Vec2 lowerLeft = box().min;
  // Far enough to reach the upper limit of 1.5. The lower left corner stays put, so the middle
  // moves, and the node's position has to move with it.
  pull("TopHandle", {300, 200});
  play.Up();
  EXPECT_FLOAT_EQ(table.Scale(), 1.5f);
  EXPECT_LT(Distance(box().min, lowerLeft), 1e-3);
  EXPECT_LT(Distance(box().Center(), table.GetNode().Position()), 1e-3);

  // It ends with a second finger down, and must not go on following that one.
  pull("BottomHandle", {90, 60});
  const float scale = table.Scale();
  EXPECT_LT(scale, 1.4f);
  play.Down(At(-7, -4.9f), 1);
  play.Up(0);
  play.MoveTo(At(-7, -3), 10, 1);
  play.Up(1);
  play.Wait(0.6);
  EXPECT_NEAR(table.Scale(), scale, 0.01);
  EXPECT_FALSE(play.Find("FauxTop"));
}

TEST_F(RoomItem, TheButtonsGoAboveAnItemAtTheBottomOfTheView) {
  const Item& table = child.Place(Decorator::TABLE, {0, -4});
  // Positive when the button is above the item's position. At -4 there is no room below, and at 1
  // there is.
  const auto height = [&] { return play.Find("FlipButton")->Position().y - table.GetNode().Position().y; };
  EXPECT_GT(height(), 0);
  child.Move(table, {0, 1});
  EXPECT_LT(height(), 0);
}

TEST_F(RoomItem, LayeringAndMirroringTakeSmallItemsAlong) {
  const Item& back = child.Place(Decorator::TABLE, {-5, 0});
  const Item& front = child.Place(Decorator::TABLE, {2, 0});
  const Item& cup = child.Place(Decorator::CUP, On(front));
  child.Select(front);
  // `On` sets the cup about 0.6 to the right, and mirroring the table takes it as far to the left.
  // The cup's own saved flip stays false.
  const float side = cup.GetNode().Position().x - front.GetNode().Position().x;
  child.TapHelper("FlipButton");
  EXPECT_NEAR(cup.GetNode().Position().x - front.GetNode().Position().x, -side, 1e-4);
  EXPECT_FALSE(cup.ToItemData().IsFlipped);

  // The first tap sends the table two orders below the other one, with the cup level with it. The
  // second brings it one above, and the cup one above that.
  child.TapHelper("SortingOrderButton");
  EXPECT_EQ(front.SortingOrder(), back.SortingOrder() - 2);
  EXPECT_EQ(cup.SortingOrder(), front.SortingOrder());
  child.TapHelper("SortingOrderButton");
  EXPECT_EQ(front.SortingOrder(), back.SortingOrder() + 1);
  EXPECT_EQ(cup.SortingOrder(), front.SortingOrder() + 1);
}

TEST_F(RoomItem, ASmallItemKeepsItsSizeOnAndOffALargeOne) {
  const Item& table = child.Place(Decorator::TABLE, {0, -1});
  const Item& cup = child.Place(Decorator::CUP, On(table));
  child.Select(table);
  child.Pinch(5);
  const float scale = cup.Scale();
  // The cup's own 0.52 times the table's 1.5.
  EXPECT_NEAR(scale, 0.78f, 0.01);

  // Picked up and dropped within the pulse.
  const Vec2 grip = child.GripOf(cup);
  play.Down(grip);
  play.Wait(0.12);
  play.MoveTo(grip + Vec2(14, 0));
  play.Up();
  play.Wait(0.5);
  EXPECT_EQ(cup.GetNode().Parent(), &table.Picture());
  EXPECT_NEAR(cup.Scale(), scale, 1e-4);

  // Off the table there is no 1.5 to multiply by, so the cup's own scale must take over the whole
  // 0.78.
  child.Move(cup, {-6, 2});
  EXPECT_FALSE(cup.Properties().LargeItem);
  EXPECT_NEAR(cup.Scale(), scale, 1e-4);
}

TEST_F(RoomItem, APinchKeepsASmallItemOnAnEnlargedLargeOneWithinItsOwnLimits) {
  const Item& table = child.Place(Decorator::TABLE, {0, -1});
  const Item& cup = child.Place(Decorator::CUP, On(table));
  // The cup goes to its limit of 1.04 first, and then the table to 1.5, which shows the cup at
  // 1.56.
  child.Pinch(5);
  child.Select(table);
  child.Pinch(5);
  ASSERT_FLOAT_EQ(table.Scale(), 1.5f);
  EXPECT_NEAR(cup.Scale(), 1.04f * 1.5f, 1e-3);

  child.Select(cup);
  // Fingers that do not move must change nothing. A limit of 1.04 applied to the 1.56 would shrink
  // the cup here.
  HoldTwoFingersStill();
  EXPECT_NEAR(cup.Scale(), 1.04f * 1.5f, 1e-3);
  // The limits hold for the local scale: 0.52 shows as 0.78, and 1.04 as 1.56.
  for (const auto& [distance, limit] : {std::pair{-3.5f, 0.52f}, {8.f, 1.04f}}) {
    child.Pinch(distance);
    EXPECT_NEAR(cup.Picture().LocalScale().x, limit, 1e-4) << distance;
    EXPECT_NEAR(cup.Scale(), limit * 1.5f, 1e-3) << distance;
  }
  EXPECT_EQ(cup.Properties().LargeItem, &table);
}

TEST_F(RoomItem, AHandleFollowsTheFingerOnASmallItemOnAnEnlargedLargeOneWithinItsOwnLimits) {
  const Item& table = child.Place(Decorator::TABLE, {0, -1});
  const Item& cup = child.Place(Decorator::CUP, On(table));
  child.Select(table);
  child.Pinch(5);
  ASSERT_FLOAT_EQ(table.Scale(), 1.5f);
  child.Select(cup);
  child.Pinch(8);
  ASSERT_NEAR(cup.Picture().LocalScale().x, 1.04f, 1e-4);

  const auto box = [&] { return cup.Properties().SpriteRenderer->WorldBounds(); };
  const Rect widest = box();
  const Vec2 handle = Testing::Play::CenterOf(play.Find("TopHandle"));
  const Vec2 diagonal = Decorator::OnScreen(widest.max) - Decorator::OnScreen(widest.min);
  // The drag begins where the finger is after one frame, and from there the corner keeps to it: outward the cup is at
  // its top limit already, and inward it shrinks down to its bottom limit.
  const Vec2 start = handle + diagonal * 0.04f;
  play.Down(handle);
  play.MoveTo(start);
  // Shares of the diagonal, inward from the start. At 0.3 the cup keeps 0.7 of 1.04, or 0.728; 0.6
  // would leave 0.416, which stops at 0.52. The negative share pulls outward and changes nothing.
  const struct {
    float share, ownScale;
  } pulls[] = {{-0.04f, 1.04f}, {0.3f, 1.04f * 0.7f}, {0.6f, 0.52f}};
  for (const auto& [share, ownScale] : pulls) {
    SCOPED_TRACE(share);
    play.MoveTo(start - diagonal * share, 10);
    play.Wait(0.6);
    EXPECT_NEAR(cup.Picture().LocalScale().x, ownScale, 1e-3);
    EXPECT_NEAR(cup.Scale(), ownScale * 1.5f, 1e-3);
    // The lower left corner is the fixed one, and the upper right shrinks towards it in
    // proportion: to half the widest box at 0.52.
    EXPECT_LT(Distance(box().min, widest.min), 1e-3);
    EXPECT_LT(Distance(box().max, widest.min + widest.Size() * (ownScale / 1.04f)), 0.02f);
  }
  play.Up();
  play.Wait(0.5);

  const float scale = cup.Scale();
  HoldTwoFingersStill();
  EXPECT_NEAR(cup.Scale(), scale, 1e-4);
  EXPECT_EQ(cup.Properties().LargeItem, &table);
}

TEST_F(RoomItem, AnItemOnNothingReachesTheSameSizesByHandleAndByPinch) {
  const Item& cup = child.Place(Decorator::CUP, {-4, 0});
  // Along the diagonal, outward by twice its length or inward by most of it.
  for (const auto& [share, distance, limit] : {std::tuple{-2.f, 8.f, 1.04f}, {0.7f, -3.5f, 0.52f}}) {
    const Rect box = cup.Properties().SpriteRenderer->WorldBounds();
    const Vec2 from = Testing::Play::CenterOf(play.Find("TopHandle"));
    play.Down(from);
    play.MoveTo(from - (Decorator::OnScreen(box.max) - Decorator::OnScreen(box.min)) * share, 20);
    play.Wait(0.6);
    play.Up();
    play.Wait(0.5);
    EXPECT_NEAR(cup.Scale(), limit, 1e-4) << share;
    child.Pinch(distance);
    EXPECT_NEAR(cup.Scale(), limit, 1e-4) << share;
  }
}

TEST_F(RoomItem, ASmallItemDroppedOnAnEnlargedLargeOneKeepsItsSizeUnderStillFingersAfterARestore) {
  child.Place(Decorator::TABLE, {0, -1});
  // The table is enlarged before the cup arrives. The cup keeps its visible 0.52, so its local
  // scale is only about 0.35.
  child.Pinch(5);
  child.Place(Decorator::CUP, On(*child.Items().at(0)));
  Save();
  const std::string saved = Settings::GetString(BackgroundMaker::BackgroundMakerConstants::ITEMS_DATA_KEY);
  child.Enter();
  // Saving straight after loading must give the same text, so nothing is lost or rounded
  // differently on the way.
  Save();
  EXPECT_EQ(Settings::GetString(BackgroundMaker::BackgroundMakerConstants::ITEMS_DATA_KEY), saved);
  const Item& cup = *child.Items().at(1);
  ASSERT_TRUE(cup.Properties().LargeItem);
  EXPECT_NEAR(cup.Scale(), 0.52f, 1e-3);

  child.Select(cup);
  // A lower limit of 0.52 on the local 0.35 would make the cup jump here.
  HoldTwoFingersStill();
  EXPECT_NEAR(cup.Scale(), 0.52f, 1e-3);
  child.Pinch(8);
  // The top is a visible 1.04 here, not the 1.56 of a cup whose table grew under it.
  EXPECT_NEAR(cup.Scale(), 1.04f, 1e-3);
}

TEST_F(RoomItem, ASmallItemBehindLandsWhenBroughtForwardButNotOnWhatWasBinned) {
  const Item& cup = child.Place(Decorator::CUP, {-5, 1});
  const Item& table = child.Place(Decorator::TABLE, {1, -1});
  child.Place(Decorator::PICTURE, {-5, 1});
  // A picture is nothing to stand on, so the cup gets no large item from it.
  child.Move(cup, {-5, 1.2f});
  EXPECT_FALSE(cup.Properties().LargeItem);
  // The cup was placed before the table and is behind it, so it does not land until the button
  // brings it forward.
  child.Move(cup, On(table) + Vec2(0, 0.5f));
  EXPECT_FALSE(cup.Properties().LargeItem);
  child.TapHelper("SortingOrderButton");
  EXPECT_EQ(cup.Properties().LargeItem, &table);

  child.Move(cup, {5, 1});
  // This table comes to the cup's place and is binned again. Two taps take the cup through both
  // orders, and neither may attach it to what is gone.
  const Item& other = child.Place(Decorator::TABLE, {5, 0});
  child.Bin(other);
  play.Drag(At(-3, -4.9f), At(-3, -4.8f));
  child.Select(cup);
  child.TapHelper("SortingOrderButton");
  child.TapHelper("SortingOrderButton");
  EXPECT_FALSE(cup.Properties().LargeItem);
}

}  // namespace
