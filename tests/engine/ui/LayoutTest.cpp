/*
 * Builds small trees of nodes with layout groups, size fitters and aspect fitters from JSON and
 * compares the resulting rectangles with sums worked out by hand. Layout runs during a step, so
 * the tests change a size, a text or a setting, step and measure again; Layout::Force does the
 * work without waiting for one.
 */
#include <gmock/gmock.h>

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Text.h"
#include "tests/support/Stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class LayoutTest : public testing::Test, protected Testing::Stage {
 protected:
  /// Left, top, width and height, measured from the parent's top left.
  static std::vector<int> Box(const Node* node) {
    // World y grows upwards, so the top is measured down from the parent's upper edge; rounding to
    // whole numbers hides small float errors.
    const Rect rect = node->WorldRect(), parent = node->Parent()->WorldRect();
    const auto whole = [](float length) { return static_cast<int>(std::lround(length)); };
    return {whole(rect.min.x - parent.min.x), whole(parent.max.y - rect.max.y), whole(rect.Width()),
            whole(rect.Height())};
  }
};

TEST_F(LayoutTest, RowFollowsItsChildrenAndRestsWhileNothingChanges) {
  Node* row = MakeOnCanvas(R"({"size": [0, 100], "components": {"ContentSizeFitter": {"horizontal": true},
      "HorizontalLayoutGroup": {"padding": [10, 0, 20, 0], "spacing": 5, "childAlignment": "MiddleLeft"}},
      "children": [{"name": "A", "size": [50, 40]}, {"name": "B", "size": [70, 60], "pivot": [0, 0]},
                   {"name": "Free", "size": 999, "components": {"LayoutElement": {"ignoreLayout": true}}}]})");
  Step();
  // The width is 10 + 50 + 5 + 70 + 20, as Free takes no room. B starts at 10 + 50 + 5 = 65 and,
  // centred, at (100 - 60) / 2 = 20.
  EXPECT_EQ(row->Size().x, 155);
  EXPECT_THAT(Box(Find("B")), ElementsAre(65, 20, 70, 60));

  Find("A")->SetSize({100, 40});
  Step();
  EXPECT_EQ(Box(Find("B"))[0], 115);
  Find("A")->SetActive(false);
  Step();
  EXPECT_EQ(row->Size().x, 100);

  // Moving a child is no change that a layout depends on, so nothing puts it back.
  Find("B")->SetAnchoredPosition({-5, -5});
  Step(3);
  EXPECT_EQ(Find("B")->AnchoredPosition(), Vec2(-5, -5));
}

TEST_F(LayoutTest, ControlledChildrenShrinkToTheirLeastAndShareSpareRoom) {
  Node* column = MakeOnCanvas(R"({"size": [200, 500], "components": {
      "VerticalLayoutGroup": {"controlWidth": true, "controlHeight": true, "expandWidth": true}},
      "children": [{"name": "A", "components": {"LayoutElement": {"minHeight": 50, "preferredHeight": 100}}},
                   {"name": "B", "components": {"LayoutElement": {"preferredHeight": 100, "flexibleHeight": 1}}}]})");
  Step();
  EXPECT_THAT(Box(Find("B")), ElementsAre(0, 100, 200, 400));
  column->SetSize({200, 125});
  Step();
  // Least heights are 50 and 0, preferred ones 100 and 100. The 125 lies halfway between the sums
  // 50 and 200, so each child gets halfway too: A 75, B 50.
  EXPECT_THAT(Box(Find("B")), ElementsAre(0, 75, 200, 50));
}

TEST_F(LayoutTest, WrappedTextSizesNestedGroupsWhenForcedUntilFrozen) {
  Node* page = MakeOnCanvas(R"({"size": [220, 0], "components": {"ContentSizeFitter": {"vertical": true},
      "VerticalLayoutGroup": {"controlWidth": true, "expandWidth": true}},
      "children": [{"components": {"ContentSizeFitter": {"vertical": true},
                      "VerticalLayoutGroup": {"padding": 10, "controlWidth": true, "controlHeight": true}},
                    "children": [{"components": {"Text": {"text": "tomato basil cheese", "fontSize": 50}}}]}]})");
  Layout::Force();
  // Padding leaves 200 for the text, too narrow for two words, so there are three lines of 60,
  // plus 10 above and below.
  EXPECT_NEAR(page->Size().y, 3 * 60 + 20, 0.1);
  Find<Text>()->SetText("tomato");
  Step();
  EXPECT_NEAR(page->Size().y, 60 + 20, 0.1);

  Layout::Freeze(*page);
  Find<Text>()->SetText("a\nb");
  Step(2);
  EXPECT_NEAR(page->Size().y, 60 + 20, 0.1);
  EXPECT_EQ(Find<LayoutController>(), nullptr);
}

TEST_F(LayoutTest, GridFillsTheRowsThatFitFromItsStartCorner) {
  Node* grid = MakeOnCanvas(R"({"size": [330, 0], "components": {"ContentSizeFitter": {"vertical": true},
      "GridLayoutGroup": {"cellSize": [100, 50], "spacing": 10, "childAlignment": "UpperCenter"}},
      "children": [{}, {}, {}, {"name": "Fourth"}]})");
  Step();
  EXPECT_EQ(grid->Size().y, 110);
  // Three cells and two gaps take 320 of 330, so the fourth wraps, and half of the spare 10 goes
  // to the left.
  EXPECT_THAT(Box(Find("Fourth")), ElementsAre(5, 60, 100, 50));
  grid->Get<GridLayoutGroup>()->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
  Step();
  // Filling now starts at the bottom right, so the fourth cell opens the upper row at 5 + 2 * 110
  // = 225.
  EXPECT_THAT(Box(Find("Fourth")), ElementsAre(225, 0, 100, 50));
}

TEST_F(LayoutTest, AspectFittersFollowTheirParent) {
  Node* frame = MakeOnCanvas(R"({"size": [400, 100], "children": [
      {"name": "Inside", "components": {"AspectRatioFitter": {"aspectRatio": 2}}},
      {"name": "Cover", "components": {"AspectRatioFitter": {"aspectRatio": 2, "mode": "EnvelopeParent"}}}]})");
  Step();
  EXPECT_THAT(Box(Find("Inside")), ElementsAre(100, 0, 200, 100));
  frame->SetSize({100, 100});
  Step();
  EXPECT_THAT(Box(Find("Inside")), ElementsAre(0, 25, 100, 50));
  // Covering 100 by 100 at ratio 2 takes 200 by 100, which sticks out 50 on either side.
  EXPECT_THAT(Box(Find("Cover")), ElementsAre(-50, 0, 200, 100));
}

}  // namespace
}  // namespace Engine
