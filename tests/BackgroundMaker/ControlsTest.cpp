#include <gmock/gmock.h>

#include "BackgroundMaker/catalogue/BackgroundMakerCategory.h"
#include "engine/render/Canvas.h"
#include "tests/BackgroundMaker/RoomFixture.h"

using namespace BackgroundMaker;
using namespace Engine;
using Testing::Decorator;
using Testing::Play;

namespace {

Rect OwnRect(const Node& node) { return Canvas::WorldToScreen(node).Bounds(node.WorldRect()); }

// The bar keeps its widths, so its ten tabs stand in one column beside the grid and are as tall as that column allows;
// the helpers round a selected item are an eighth of the screen's height or more. All are whole on the screen and
// clear of the grid, at every shape of screen.
TEST(RoomControls, TheTabsStandInOneColumnBesideTheGridAndAllAreWholeOnTheScreen) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}}) {
    Testing::InOwnProcess([&] {
      Play play({.width = width, .height = height});
      Decorator child{play};
      play.Step(3);
      child.Enter();
      child.OpenBar();
      const std::string shape = std::to_string(width) + "x" + std::to_string(height);
      const bool isWide = width * 10 >= height * 16;
      const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
      const auto expectWholeOnScreen = [&](const Rect& bounds, const std::string& name) {
        EXPECT_EQ(bounds.Intersection(screen), bounds) << name << " at " << shape;
      };

      const Node& bar = *play.Find("Controls/Bar");
      EXPECT_EQ(bar.Size().x, isWide ? 641 : 471) << shape;
      EXPECT_EQ(play.Find("Collapse/Connector")->LocalPosition().x, (isWide ? -485 : -315) - 165) << shape;

      // The grid's own rectangle: the badges of its cells may stand out of it, where its mask cuts them off.
      const Rect grid = OwnRect(*play.Find("Controls/Bar/Grid")), panel = OwnRect(*play.Find("Controls/Bar/Panel"));
      const auto tabs = play.FindAll([](const Node& node) { return node.Get<BackgroundMakerCategory>(); });
      ASSERT_EQ(tabs.size(), 10u);
      float top = panel.max.y;
      for (const Node* tab : tabs) {
        const Rect bounds = Play::BoundsOf(*tab);
        EXPECT_NEAR(bounds.min.x, Play::BoundsOf(*tabs[0]).min.x, 0.5f) << tab->Name() << " at " << shape;
        EXPECT_LE(bounds.max.y, top + 0.5f) << tab->Name() << " at " << shape;
        EXPECT_GE(bounds.Height(), panel.Height() / 10.5f) << tab->Name() << " at " << shape;
        EXPECT_GE(bounds.min.x, grid.max.x - 0.5f) << tab->Name() << " at " << shape;
        expectWholeOnScreen(bounds, tab->Name());
        top = bounds.min.y;
      }
      // The widest rows of cells fit in the grid that the tabs leave.
      child.ChooseCategory(CategoryType::Paint);
      for (const Node* cell : play.FindAll([](const Node& node) { return node.Get<BackgroundMakerThumb>(); })) {
        const Rect bounds = OwnRect(*cell);
        EXPECT_GE(bounds.min.x, grid.min.x - 0.5f) << shape;
        EXPECT_LE(bounds.max.x, grid.max.x + 0.5f) << shape;
      }

      child.Select(child.Place(Decorator::TABLE, {-2, -1}));
      for (const char* helper : {"TopHandle", "BottomHandle", "FlipButton", "SortingOrderButton"}) {
        const Rect bounds = Play::BoundsOf(*play.Find(std::string("Helpers/") + helper));
        EXPECT_GE(bounds.Height(), screen.Height() / 8) << helper << " at " << shape;
        expectWholeOnScreen(bounds, helper);
      }
    });
  }
}

class RoomStoryButton : public Testing::RoomFixture {};

// It is there from the start. Its click hides it and toggles the edit button, and it hides the menu's home and camera
// buttons but not the reset button or the menu; the room brings it back, and so does folding the bar that the edit
// button opened.
TEST_F(RoomStoryButton, HidesOnItsClickAndComesBackWithTheRoomOrTheFoldedBar) {
  ASSERT_TRUE(play.Find("StoryButton"));
  EXPECT_TRUE(IsShown("StoryButton"));
  play.Tap("StoryButton");
  play.Wait(1.5);
  EXPECT_FALSE(IsShown("StoryButton"));
  EXPECT_FALSE(IsShown("EditButton"));
  EXPECT_FALSE(child.IsBarOpen());
  child.TapEmptyRoom();
  play.Wait(1);
  EXPECT_TRUE(IsShown("StoryButton"));
  EXPECT_TRUE(IsShown("EditButton"));

  play.Tap("MenuButton");
  play.Wait(1.1);
  play.Tap("StoryButton");
  play.Wait(1.5);
  EXPECT_FALSE(IsShown("StoryButton"));
  EXPECT_FALSE(IsShown("HomeButton"));
  EXPECT_FALSE(IsShown("CameraButton"));
  EXPECT_TRUE(IsShown("ResetButton"));
  EXPECT_NEAR(play.Find("MenuButton")->LocalRotation(), 90, 1);
  child.TapEmptyRoom();
  play.Wait(1);
  EXPECT_TRUE(IsShown("StoryButton"));
  EXPECT_FALSE(IsShown("ResetButton"));

  child.OpenBar();
  EXPECT_FALSE(IsShown("StoryButton"));
  child.CloseBar();
  play.Wait(1);
  EXPECT_TRUE(IsShown("StoryButton"));
  EXPECT_TRUE(IsShown("EditButton"));
}

}  // namespace
