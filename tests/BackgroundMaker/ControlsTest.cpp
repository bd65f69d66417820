#include <gmock/gmock.h>

#include "tests/support/Decorator.h"
#include "tests/support/Play.h"

using namespace Engine;
using Testing::Decorator;
using Testing::Play;

namespace {

// The tabs and the helpers round a selected item are a child's buttons: an eighth of the screen's height or more, whole
// on the screen, and clear of the grid, at every shape of screen.
TEST(RoomControls, AreAnEighthOfTheScreenHighAndWholeOnItAtEveryShape) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}}) {
    Testing::InOwnProcess([&] {
      Play play({.width = width, .height = height});
      Decorator child{play};
      play.Step(3);
      child.Enter();
      child.OpenBar();
      const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
      const auto expectAChildsButton = [&](const Rect& bounds, const std::string& name) {
        EXPECT_GE(bounds.Height(), screen.Height() / 8) << name << " at " << width << "x" << height;
        EXPECT_EQ(bounds.Intersection(screen), bounds) << name << " at " << width << "x" << height;
      };

      const Rect grid = Play::BoundsOf(*play.Find("Controls/Bar/Grid"));
      const auto tabs = play.FindAll(
          [](const Node& node) { return node.Name().ends_with("Tab") && node.Parent()->Name().ends_with("Tabs"); });
      ASSERT_EQ(tabs.size(), 10u);
      for (const Node* tab : tabs) {
        const Rect bounds = Play::BoundsOf(*tab);
        expectAChildsButton(bounds, tab->Name());
        EXPECT_FALSE(bounds.Overlaps(grid)) << tab->Name();
      }

      child.Select(child.Place(Decorator::TABLE, {-2, -1}));
      for (const char* helper : {"TopHandle", "BottomHandle", "FlipButton", "SortingOrderButton"}) {
        expectAChildsButton(Play::BoundsOf(*play.Find(std::string("Helpers/") + helper)), helper);
      }
    });
  }
}

}  // namespace
