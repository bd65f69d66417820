/*
 * Builds small node trees from JSON on a stage of a chosen screen size, lets some frames pass, and
 * checks where the shell's layout components have put them. The cases cover placement by screen
 * shape, backgrounds that fill the screen, scroll views inside scroll views, an endless icon strip
 * and the buttons of a scene. Steps come before the checks because components act during frames,
 * not when the tree is made.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/ScrollRect.h"
#include "shell/Components.h"
#include "shell/home/HomeButtonsCanvas.h"
#include "tests/support/Stage.h"

namespace OrvikCore {
namespace {

using Engine::Node;
using Engine::Vec2;

struct ShellStage : Testing::Stage {
  // Registration comes before any tree is made, so that the JSON can name the shell's components.
  explicit ShellStage(int width = 800, int height = 600) : Stage(width, height) { RegisterShellComponents(); }
};

// One screen size, the component under test as a piece of JSON, and the position and scale
// expected of its node.
struct Placement {
  const char* name;
  int width, height;
  const char* components;
  Vec2 position;
  float scale;
};

class ScreenLayout : public testing::TestWithParam<Placement> {};

TEST_P(ScreenLayout, PlacesAndScalesANode) {
  const Placement& expected = GetParam();
  ShellStage stage(expected.width, expected.height);
  // Each node starts at (100, 0) with scale 2, so a case that expects those numbers says that the
  // component left them alone. The doubled braces are fmt's way to write single ones.
  const Node* node = stage.MakeOnCanvas(
      fmt::format(R"({{"position": [100, 0], "scale": 2, "components": {{{}}}}})", expected.components));
  stage.Step(2);
  EXPECT_NEAR(Engine::Distance(node->AnchoredPosition(), expected.position), 0, 1e-3);
  EXPECT_FLOAT_EQ(node->LocalScale().x, expected.scale);
}

// No scale is given for wide screens, so at 1600 by 1000 the position changes to (1, 2) but the
// authored scale of 2 stays.
constexpr const char* UNIVERSAL =
    R"("UniversalRectTransfromToScreen": {"positionWide": [1, 2], "positionVeryTall": [3, 4], "scaleVeryTall": 5})";
// The factors replace the authored scale of 2 rather than multiply it. At 1600 by 900 the result
// is 3 * 2 = 6; in portrait, where no default is given, it is 1 * 0.5 = 0.5.
constexpr const char* SCALER = R"("TransformScaler": {"scaleDefaultLandscape": 3, "scaleWide": 2, "scaleTall": 0.5})";
// Applies in landscape alone: at 900 by 2000 the node keeps its (100, 0).
constexpr const char* LANDSCAPE = R"("PositionToLandscapeScreen": {"veryWide": [7, 8]})";

// WideScreenPositioner adds its value, (100, 0) + (5, 5) = (105, 5), while the other position
// components replace the authored one. WideScreenScaler takes the scale from 2 to 2.38 but x just
// from 100 to 106, so the two do not share a factor. A lone number such as 9 fills both
// coordinates.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenLayout,
    testing::Values(Placement{"NoScaleKeepsTheAuthoredOne", 1600, 1000, UNIVERSAL, {1, 2}, 2},
                    Placement{"VeryTall", 500, 1000, UNIVERSAL, {3, 4}, 5},
                    Placement{"ScaledWide", 1600, 900, SCALER, {100, 0}, 6},
                    Placement{"VeryWideTakesNoWideFactor", 2000, 900, SCALER, {100, 0}, 3},
                    Placement{"ScaledTall", 900, 1600, SCALER, {100, 0}, 0.5f},
                    Placement{"SquareIsLeftAlone", 900, 900, SCALER, {100, 0}, 2},
                    Placement{"OwnOrientation", 2000, 900, LANDSCAPE, {7, 8}, 2},
                    Placement{"OtherOrientation", 900, 2000, LANDSCAPE, {100, 0}, 2},
                    Placement{"VeryWideMovesByTheWideFactor", 2000, 900, R"("WideScreenScaler": {})", {106, 0}, 2.38f},
                    Placement{"Shifted", 1600, 900, R"("WideScreenPositioner": {"positionWide": [5, 5]})", {105, 5}, 2},
                    Placement{
                        "PortraitIsRegular", 900, 1600, R"("AnchoredPositionToScreen": {"regular": 9})", {9, 9}, 2}),
    [](const auto& info) { return info.param.name; });

TEST(ExpandBg, CoversTheScreenWithoutDistortion) {
  ShellStage stage;
  for (const char* component : {"ExpandBgBySizeDelta", "ExpandBgByScale"}) {
    // On the 800 by 600 screen the square sprite must grow to 800 by 800 to cover the width. The
    // header is slightly wider than 4:3, so the height decides and 3.57 units of width spill over.
    for (const auto& [sprite, size] : {std::pair("dot", Vec2(800, 800)), std::pair("header", Vec2(803.57f, 600))}) {
      const Node* node = stage.MakeOnCanvas(fmt::format(
          R"({{"components": {{"Image": {{"sprite": "OrvikCore/Art/window/{}"}}, "{}": {{}}}}}})", sprite, component));
      stage.Step();
      EXPECT_NEAR(Engine::Distance(node->WorldRect().Size(), size), 0, 0.1) << component << " " << sprite;
    }
  }
}

TEST(InnerScrollRect, HandsAWholeCrosswiseDragToTheEnclosingView) {
  ShellStage stage;
  const Node* outer = stage.MakeOnCanvas(R"({"size": [400, 400],
      "components": {"ScrollRect": {"content": "Page", "horizontal": false, "inertia": false}},
      "children": [{"name": "Page", "size": [400, 2000], "children": [
        {"name": "Row", "size": [400, 300],
         "components": {"TouchArea": {}, "InnerScrollRect": {"content": "Strip", "vertical": false, "inertia": false}},
         "children": [{"name": "Strip", "size": [2000, 300]}]}]}]})");
  const Node *page = outer->Find("Page"), *strip = page->Find("Row/Strip");

  // The finger goes 60 units up first and then 150 to the left. The first direction settles who
  // owns the drag until release, so the later sideways part must not move the strip at all.
  stage.Down({400, 300});
  stage.MoveTo({400, 360}, 5);
  stage.MoveTo({250, 360}, 5);
  stage.Up();
  EXPECT_GT(page->AnchoredPosition().y, 20);
  EXPECT_EQ(strip->AnchoredPosition().x, 0);

  // With no view round it, it keeps even a drag that begins across it.
  page->Find("Row")->SetParent(outer->Parent());
  // The same gesture again, now with the row outside the outer view. The strip moved along with
  // its row, so the pointer to it still holds.
  stage.Down({400, 300});
  stage.MoveTo({400, 360}, 5);
  stage.MoveTo({250, 360}, 5);
  stage.Up();
  EXPECT_LT(strip->AnchoredPosition().x, -100);
}

TEST(InnerScrollRect, KeepsItsOwnDragsAndStopsTheEnclosingFling) {
  ShellStage stage;
  const Node* outer = stage.MakeOnCanvas(R"({"size": [400, 400],
      "components": {"ScrollRect": {"content": "Page", "vertical": false}},
      "children": [{"name": "Page", "size": [9000, 400], "children": [
        {"name": "Column", "size": [9000, 400],
         "components": {"TouchArea": {}, "InnerScrollRect": {"content": "Strip", "horizontal": false, "inertia": false}},
         "children": [{"name": "Strip", "size": [9000, 2000]}]}]}]})");
  const Node *page = outer->Find("Page"), *strip = page->Find("Column/Strip");

  // Equal movement on both axes is the tie: 80 right and 80 up. The inner view must win it, and
  // the page must not move even a little.
  stage.Drag({400, 300}, {480, 380}, 4);
  EXPECT_GT(strip->AnchoredPosition().y, 20) << "A tie stays with the inner view.";
  EXPECT_EQ(page->AnchoredPosition().x, 0);

  // The outer view keeps its inertia here, so the page glides on for three frames after release. A
  // press that lands on the inner view must reach the outer one and stop it, and ten more frames
  // must not start it again.
  stage.Drag({500, 300}, {300, 300}, 4);
  const float released = page->AnchoredPosition().x;
  stage.Step(3);
  stage.Down({400, 300});
  const float caught = page->AnchoredPosition().x;
  stage.Step(10);
  EXPECT_LT(caught, released);
  EXPECT_EQ(page->AnchoredPosition().x, caught);
}

TEST(ScrollingIcons, NeverRunsOutAndRestsWithoutAScale) {
  ShellStage stage;
  // The each list makes four icons of 100 units, so the content is 400 wide, twice the width of
  // its view.
  const auto makeStrip = [&](float scale) {
    return stage.MakeOnCanvas(fmt::format(R"({{"size": [200, 50],
        "components": {{"ScrollRect": {{"content": "Icons"}}, "ScrollingIcons": {{"scrollingIcons": ".", "Scale": {}}}}},
        "children": [{{"name": "Icons", "size": [400, 50], "components": {{"HorizontalLayoutGroup": {{}}}},
                      "children": [{{"name": "${{item}}", "each": ["a", "b", "c", "d"], "size": [100, 50]}}]}}]}})",
                                          scale));
  };
  const Node *moving = makeStrip(1), *resting = makeStrip(0);
  stage.Wait(4.5);

  const Node* icons = moving->Child(0);
  // Icon b starts 50 left of the centre. In 4.5 seconds it travels 450 to the left, at 100 units a
  // second, and is brought back once by the content's width of 400, which leaves it at -100. The
  // tolerance allows for a few frames of rounding.
  EXPECT_NEAR(icons->Find("b")->Position().x, moving->Position().x - 50 - 450 + 400, 4);
  // However far the strip has moved, its right end must not come inside the view, or a gap would
  // show.
  EXPECT_GE(icons->WorldRect().max.x, moving->WorldRect().max.x);
  EXPECT_EQ(resting->Child(0)->AnchoredPosition(), Vec2(0));
}

TEST(SceneButtonsCanvas, FitsAVeryWideScreenAndStaysCurrentWhenAnOlderOneGoes) {
  ShellStage stage(2400, 1080);
  const char* json = R"({"components": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [1536, 2048]},
                                        "HomeButtonsCanvas": {}},
                         "children": [{"position": [-100, 5]}, {"position": [0, 5]}]})";
  Node* older = stage.Make(json);
  const Node* newer = stage.Make(json);
  // Making the canvases is not enough; readiness comes with the frames that follow.
  EXPECT_FALSE(SceneButtonsCanvasBase::IsReady());
  // IsReady is static and speaks for the current canvas, so the older one must not clear that
  // place on its way out when the newer one holds it.
  older->Destroy();
  stage.Step(2);

  EXPECT_TRUE(SceneButtonsCanvasBase::IsReady());
  // The height matches the reference width of 1536, so on this screen the canvas is 2400 * 1536 /
  // 1080, or about 3413 units wide.
  EXPECT_FLOAT_EQ(newer->Size().y, 1536);
  // The spare width pushes buttons 60 units away from the middle, -100 to -160. One at exactly 0
  // counts as being on the right and goes to 60.
  EXPECT_EQ(newer->Child(0)->AnchoredPosition(), Vec2(-160, 5));
  EXPECT_EQ(newer->Child(1)->AnchoredPosition(), Vec2(60, 5));
}

}  // namespace
}  // namespace OrvikCore
