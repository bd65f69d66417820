/*
 * Plays a child's use of the bar in the room: choosing categories, scrolling, dragging entries
 * out, opening and folding, and starting over. `play` supplies fingers and time, `child` the
 * longer moves built from them, and the checks then read nodes, placed items or stored settings.
 * Many waits are chosen to fall inside an animation or just after it, so changing a duration in
 * the bar can call for a new wait here.
 */
#include <set>

#include "BackgroundMaker/catalogue/BackgroundMakerThumbsManager.h"
#include "tests/BackgroundMaker/RoomFixture.h"

using namespace BackgroundMaker;
using namespace Engine;
using Testing::Decorator;

namespace {

class RoomBar : public Testing::RoomFixture {
 protected:
  float BarWidth() { return play.Find("Controls/Bar")->Size().x; }
  static CategoryType Current() { return BackgroundMakerManager::Instance->GetCategoryType(); }
  int CountBadges() {
    // A badge that is switched off may stay in the tree, so the enabled image is what counts.
    return std::ssize(play.FindAll(
        [](const Node& node) { return node.Path().ends_with("Thumb/NewBadge") && node.Get<Image>()->IsEnabled(); }));
  }
};

TEST_F(RoomBar, EveryCategoryIsLaidOutInReadingOrder) {
  const BackgroundMakerThumbsManager& catalogue = BackgroundMakerManager::Instance->ThumbsManager();
  // Shared by all categories: an ID may not come back even in another one.
  std::set<int> ids;
  for (int number = 1; number <= static_cast<int>(LAST_CATEGORY); ++number) {
    const auto category = static_cast<CategoryType>(number);
    child.ChooseCategory(category);
    ASSERT_EQ(Current(), category);
    int place = 0;
    for (const auto& model : catalogue.ModelsOf(category)) {
      EXPECT_TRUE(ids.insert(model->ID).second) << model->ID;
      EXPECT_TRUE(model->ItemSprite.Load()) << model->ID;
      const Node& cell = child.CellOf(model->ID)->GetNode();
      // The cell's parent gives its place in the row. With two to a row, the models 0, 1, 2 must
      // stand at 0, 1, 0; tool categories have three.
      EXPECT_EQ(cell.Parent()->SiblingIndex(), place++ % (IsToolCategory(category) ? 3 : 2));
      EXPECT_EQ(cell.LocalScale(), Vec2(1));
    }
  }
  EXPECT_FALSE(catalogue.GetItemModel(CategoryType::None, 1));
}

TEST_F(RoomBar, OnlyALeftwardDragTakesAnEntryOutAndTheScrollPositionIsKept) {
  const Vec2 cell = child.ShowCell(Decorator::TABLE);
  play.Down(cell);
  // At 125 degrees the 60 units go about 34 to the left but 49 along the list, so this counts as
  // scrolling. The drag at -135 degrees below goes 141 both ways, which is leftward enough to take
  // the entry out.
  play.MoveTo(cell + Rotated({60, 0}, 125), 4);
  play.Wait(0.5);
  play.Up();
  play.Wait(1);
  EXPECT_THAT(child.Items(), testing::IsEmpty());
  const auto* grid = play.Find<ScrollRect>();
  const float position = grid->VerticalNormalizedPosition();
  // Away from the end of the range at 1, so that a jump back to it would show in the last check.
  EXPECT_LT(position, 0.99f);

  const Vec2 moved = play.CenterOf(&child.CellOf(Decorator::TABLE)->GetNode());
  play.Drag(moved, moved + Rotated({200, 0}, -135));
  play.Wait(1.5);
  EXPECT_EQ(child.Items().size(), 1u);
  EXPECT_NEAR(grid->VerticalNormalizedPosition(), position, 1e-3);
}

TEST_F(RoomBar, TheShrinkingCellsOfThePreviousCategoryDoNothing) {
  const Vec2 cell = child.ShowCell(Decorator::TINTED_WALL);
  play.Tap("FurnitureTab");
  // Tapped at the old cell's place right after the switch, while that cell is still shrinking. The
  // silent drag sound shows that no drag even began.
  play.Tap(cell);
  play.Drag(cell, cell - Vec2(300, 0), 3);
  EXPECT_THAT(child.Items(), testing::IsEmpty());
  EXPECT_EQ(play.CountSounds("Thumb Begin Drag"), 0);
}

TEST_F(RoomBar, ADoubleTapOpensItOnceAndAFlickOfAnyLengthLeavesItOpen) {
  play.Tap("EditButton");
  play.Step(3);
  play.Tap("EditButton");
  play.Wait(3);
  ASSERT_TRUE(child.IsBarOpen());
  // From a single frame to 20, with the lengths around 15 taken one by one. The open bar is 641
  // wide and the folded one 176.
  for (const int frames : {1, 2, 14, 15, 16, 20}) {
    const Vec2 cell = child.ShowCell(Decorator::CUP);
    play.Drag(cell, cell - Vec2(300, 0), frames);
    play.Wait(1.5);
    EXPECT_EQ(BarWidth(), 641) << frames;
    EXPECT_FALSE(IsShown("EditButton")) << frames;
  }
  child.TapEmptyRoom();
  EXPECT_EQ(BarWidth(), 176);
  EXPECT_TRUE(IsShown("EditButton"));
}

TEST_F(RoomBar, AMenuOpenedAsAStrokeEndsKeepsTheBarAwayUntilTheEditButtonIsTapped) {
  // The menu is tapped at once, one frame and 20 frames after the finger lifts, and in no case may
  // the bar come back by itself.
  for (const int frames : {0, 1, 20}) {
    child.OpenBar();
    child.HoldFromBar(Decorator::TINTED_WALL, {2, 1});
    play.Up();
    play.Step(frames);
    play.Tap("MenuButton");
    play.Wait(2.5);
    EXPECT_FALSE(child.IsBarOpen()) << frames;
    EXPECT_TRUE(IsShown("EditButton")) << frames;

    // A visit to the camera must not bring the bar back either.
    play.Tap("CameraButton");
    play.Wait(2);
    play.Tap("Trash");
    play.Wait(2);
    EXPECT_FALSE(child.IsBarOpen()) << frames;
    EXPECT_TRUE(IsShown("EditButton")) << frames;
    EXPECT_FALSE(IsShown("HomeButton")) << frames;
  }
  play.Tap("EditButton");
  play.Wait(1.5);
  EXPECT_TRUE(child.IsBarOpen());
  EXPECT_FALSE(IsShown("EditButton"));
}

TEST_F(RoomBar, TheNewTabIsRevealedOnceAndOnlyWhenTheBarReallyOpens) {
  play.Tap("EditButton");
  play.Wait(0.2);
  // The menu cuts the opening short, so the reveal must not be marked as done.
  play.Tap("MenuButton");
  play.Wait(1.2);
  EXPECT_EQ(Settings::GetInt("CategorySpecificFUTAKeyChristmas"), 0);

  const auto tapTabAfter = [&](double seconds) {
    play.Wait(seconds);
    play.Tap("PlantsTab");
    return Current() == CategoryType::Plants;
  };
  // The click comes 0.15 s after the tap and the bar opens in 0.25 s. The new tab grows half a second after each of the
  // ten has had its turn, and taps wait for its wiggle.
  const double wiggleEnds = 0.15 + 0.25 + 10 * 0.05 + 0.5 + 0.5;
  // The sum is 1.9 s. A tap after 1.75 s is still ignored, and one 0.3 s later is taken.
  play.Tap("EditButton");
  EXPECT_FALSE(tapTabAfter(wiggleEnds - 0.15));
  EXPECT_TRUE(tapTabAfter(0.3));
  EXPECT_TRUE(IsShown("ChristmasTab"));

  // On the second visit there is no reveal to wait for, so 1.1 s is enough.
  child.Enter();
  play.Tap("EditButton");
  EXPECT_TRUE(tapTabAfter(1.1));
}

TEST_F(RoomBar, BadgesShowOnceEverAndADamagedRecordStartsAfresh) {
  child.ChooseCategory(CategoryType::Christmas);
  EXPECT_GT(CountBadges(), 0);
  // Entering again reads the stored record, so the missing badges below show that it was saved.
  child.Enter();
  EXPECT_EQ(Settings::GetString("DisplayNewBagdeDataKey"), R"({"CategoryTypes":[5,10],"IsNew":[true,true]})");
  child.ChooseCategory(CategoryType::Christmas);
  EXPECT_EQ(CountBadges(), 0);

  // Cut-off text, lists of unequal length and a category named twice: each loads as an empty
  // record, not a partial one.
  for (const char* damaged :
       {"{", R"({"CategoryTypes":[5,3],"IsNew":[true]})", R"({"CategoryTypes":[5,5],"IsNew":[true,false]})"}) {
    Settings::SetString("DisplayNewBagdeDataKey", damaged);
    EXPECT_THAT(DisplayNewBadgeData::Load().CategoryTypes, testing::IsEmpty()) << damaged;
  }
}

TEST_F(RoomBar, StartingOverAsksFirst) {
  Decorator::StoreFurnishedRoom(6);
  child.Enter();
  child.TapInMenu("ResetButton");
  // Tapped while the question is up, which must not open the bar.
  play.Tap("EditButton");
  play.Tap("No");
  play.Wait(1);
  EXPECT_EQ(child.Items().size(), 6u);
  EXPECT_FALSE(child.IsBarOpen());
  EXPECT_FALSE(IsShown("HomeButton"));

  child.TapInMenu("ResetButton");
  play.Tap("Yes");
  play.Wait(1);
  // The stored text is compared after a save: no items, and -1 for every wall and floor half.
  Save();
  EXPECT_EQ(Settings::GetString("BackgroundMakerItemsData"), R"({"ItemDatas":[]})");
  EXPECT_EQ(
      Settings::GetString("BackgroundMakerBackgroundData"),
      R"({"DataVersion":1,"RightWallItemModelID":-1,"LeftWallItemModelID":-1,"RightFloorItemModelID":-1,"LeftFloorItemModelID":-1})");
}

}  // namespace
