/*
 * Sends fingers to squares on a canvas and checks which handlers hear of them, and in what order.
 * `Probe` and `Dragged` write to the same journal, so presses, clicks and drags of one node or of
 * several appear as a single sequence. Squares are placed from the middle of the canvas, while
 * touches use screen pixels, so a square at position 0 lies around (400, 300).
 */
#include "engine/render/Canvas.h"
#include "tests/engine/world/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

class Dragged final : public Component, public DragHandler {
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  // Unlike `Probe`, this has no filter: each drag step is written down.
  void Note(const char* step) { Probe::Journal.push_back(GetNode().Name() + " " + step); }
};

class Touches : public WorldTest {
 protected:
  static constexpr Vec2 MIDDLE{400, 300};

  /// A touchable square of 200 in the middle of the screen.
  Node* MakeSquare(const std::string& name, Node* parent = nullptr) {
    const auto json = fmt::format(R"({{"name": "{}", "size": 200,
        "components": {{"Image": {{}}, "Probe": {{"notes": "down up click"}}}}}})",
                                  name);
    return parent ? Make(json, parent) : MakeOnCanvas(json);
  }
};

TEST_F(Touches, ADragComesOnceAFrameAndOnlyWhenTheFingerMoved) {
  MakeSquare("a")->Add<Dragged>();
  Down(MIDDLE);
  MoveTo(MIDDLE + Vec2(4, 0));
  // These three moves share a frame and give one begin and one drag; the still frames after them
  // give none, and the move to 450 gives the second drag.
  for (float x : {420, 430, 440}) Input::SendTouch(0, TouchPhase::Moved, {x, 300});
  Step(3);
  MoveTo({450, 300});
  Up();
  // A finger that was lifted still counts during that frame and is gone in the next.
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Probe::Take(), "a down, a begin, a drag, a drag, a up, a click, a end");
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Touches, NothingIsPressedBeforeItsFirstFrameStep) {
  MakeSquare("a")->Get<Probe>()->notes = "first down";
  Down(MIDDLE);
  EXPECT_EQ(Probe::Take(), "a first, a down");
}

TEST_F(Touches, AnAncestorsDragTakesTheClickAway) {
  Node* list = MakeOnCanvas(R"({"name": "list"})");
  list->Add<Dragged>();
  MakeSquare("cell", list);
  // The cell has no drag handler, so the drag goes to the list above it. The cell is let go as the
  // drag begins, before the list's first drag, and gets no click.
  Drag(MIDDLE, MIDDLE + Vec2(20, 0), 1);
  EXPECT_EQ(Probe::Take(), "cell down, list begin, cell up, list drag, list end");
}

TEST_F(Touches, ADragOutlastsHidingAndEndsWithTheFocus) {
  Node* square = MakeSquare("a");
  square->Add<Dragged>();
  Down(MIDDLE);
  square->SetParent(Node::Create("elsewhere"));
  square->SetLocalScale(0);
  // The pressed node is kept as the target, though it is now off the canvas, of no size and
  // inactive. Losing the focus then ends press and drag without a click, and the later `Up` finds
  // nothing to end.
  square->SetActive(false);
  MoveTo({0, 0});
  GetRuntime().SetFocus(false);
  Step();
  Up();
  EXPECT_EQ(Probe::Take(), "a down, a begin, a drag, a up, a end");
}

TEST_F(Touches, TheFrontMostThatCanBeTouchedWins) {
  MakeSquare("back");
  // A node with a disabled `Probe` still stops the touch, so nobody hears it; the cases won by
  // "back" let it through. The masked case relies on the touch being 50 off the middle, outside a
  // mask of 10.
  const std::pair<std::function<void(Node&)>, std::string> cases[] = {
      {[](Node&) {}, "front"},
      {[](Node& n) { n.SetTurnAboutY(180); }, "front"},
      {[](Node& n) { n.Get<Probe>()->SetEnabled(false); }, ""},
      {[](Node& n) { n.SetLocalScale(0); }, "back"},
      {[](Node& n) { n.SetAsFirstSibling(); }, "back"},
      {[](Node& n) { n.Add<CanvasGroup>()->blocksRaycasts = false; }, "back"},
      {[](Node& n) { n.Add<Canvas>()->SetEnabled(false); }, "back"},
      {[this](Node& n) { n.SetParent(MakeOnCanvas(R"({"size": 10, "components": {"RectMask": {}}})")); }, "back"},
      {[this](Node& n) { n.SetParent(Make(R"({"components": {"Canvas": {"sortingOrder": -1}}})")); }, "back"},
  };
  for (const auto& [change, winner] : cases) {
    Node* front = MakeSquare("front");
    change(*front);
    Down(MIDDLE + Vec2(50, 50));
    EXPECT_EQ(Probe::Take(), winner.empty() ? "" : winner + " down");
    front->Destroy();
    Up();
    // Drops what the release wrote, such as the up and click of "back", so that it can't leak into
    // the next case.
    Probe::Take();
  }
}

TEST_F(Touches, QuickTapsAreAllDeliveredAndEachFingerHasItsOwnTarget) {
  MakeSquare("a");
  MakeSquare("b")->SetLocalPosition({250, 0});
  // All three arrive in one frame and none may be merged away. The last one leaves finger 0 down,
  // which the checks of the second finger need.
  for (auto phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began}) Input::SendTouch(0, phase, MIDDLE);
  Step();
  EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased());
  Down({650, 300}, 1);
  EXPECT_THAT(Input::PointerPosition(), IsNear(400, 300));
  Up(1);
  EXPECT_EQ(Probe::Take(), "a down, a up, a click, a down, b down, b up, b click");

  Input::SetMultiTouchEnabled(false);
  Down({650, 300}, 1);
  EXPECT_EQ(Probe::Take(), "");
}

}  // namespace
}  // namespace Testing
