/*
 * Exercises a row of boxes that wraps round like a wheel, or stops at its ends when linear. A test
 * builds the list, moves it by finger or by call, waits for the movement to settle, and then looks
 * at the box positions and at the stops the list reported. Positions are measured along the row
 * from its centre.
 */
#include <gmock/gmock.h>

#include "shell/toolkit/Components.h"
#include "shell/toolkit/circular/CircularList.h"
#include "tests/support/Stage.h"

namespace {

using Engine::Vec2;
using testing::ElementsAre;

constexpr Vec2 CENTER(400, 300);

class CircularListTest : public testing::Test, protected Testing::Stage {
 protected:
  /// A row with its boxes 100 apart.
  void MakeList(int boxes, const std::string& fields = "") {
    Toolkit::RegisterComponents();
    // Extra fields are pasted straight after the direction, so they have to begin with a comma.
    list = MakeOnCanvas(R"({"size": 400, "components": {"TouchArea": {}, "CircularList": {"direction": "Horizontal")" +
                        fields + "}}}")
               ->Get<CircularList>();
    for (int i = 0; i < boxes; ++i) {
      Engine::Node* box =
          Make(R"({"size": 80, "components": {"TouchArea": {}, "Button": {}, "ListBox": {}}})", &list->GetNode());
      // The boxes must be in the list before Init, which lays them out. The subscription comes
      // after the first frame, so stops holds only what the test itself causes.
      list->listBoxes.push_back(box->Get<ListBox>());
    }
    list->Init();
    Step();
    list->OnInstanceStopAction.Subscribe(list, [this](ListBox* box) { stops.push_back(box->listBoxID); });
  }

  std::vector<int> Positions() const {
    std::vector<int> positions;
    for (const ListBox* box : list->listBoxes) positions.push_back(static_cast<int>(std::lround(box->MajorPosition())));
    return positions;
  }

  CircularList* list = nullptr;
  std::vector<int> stops;
};

TEST_F(CircularListTest, BoxesWrapRoundAndReportClicks) {
  MakeList(5);
  EXPECT_THAT(Positions(), ElementsAre(200, 100, 0, -100, -200));
  EXPECT_EQ(list->upperBoundPos, 300);
  // Box 4 goes from -200 to -260 and passes the end of the row. Five boxes 100 apart make a round
  // of 500, so it reappears at 240.
  list->listBoxes[4]->UpdatePosition(-60);
  EXPECT_EQ(Positions()[4], 240);

  int clicked = -1;
  list->onBoxClick.Subscribe(list, [&](int content) { clicked = content; });
  Tap(CENTER + Vec2(100, 0));
  EXPECT_EQ(clicked, 1);
}

TEST_F(CircularListTest, MovesLandOnTheirBoxTheShorterWayAndStopOnce) {
  MakeList(4, R"(, "alignMiddle": true, "boxDensity": 0.5)");
  // Four boxes have the indices 0 to 3. The refused call is logged and adds no stop to the list
  // checked below.
  list->MoveToListBoxIndex(4);
  EXPECT_EQ(CountLogged("listBoxIndex out of range! listBoxIndex[4]"), 1);

  list->MoveToListBoxIndex(0);
  Step(3);
  // The direction shows while the move is still under way: box 2 has gone below zero, because that
  // is the shorter way to bring box 0 to the centre.
  EXPECT_LT(Positions()[2], 0);
  Wait(2);
  EXPECT_EQ(Positions()[0], 0);
  list->MoveToListBoxIndex(3);
  Wait(2);
  // Each completed move reports its box once, at its end.
  EXPECT_THAT(stops, ElementsAre(0, 3));
  EXPECT_FALSE(list->IsMoving);
}

TEST_F(CircularListTest, FlingAlignsABox) {
  MakeList(5, R"(, "alignMiddle": true)");
  // 130 is no multiple of the spacing, so without alignment the row would come to rest between two
  // boxes.
  Drag(CENTER, CENTER + Vec2(130, 0), 10);
  Wait(2);
  EXPECT_NEAR(list->GetCenteredBox()->MajorPosition(), 0, 0.01);
  EXPECT_EQ(stops.back(), list->GetCenteredContentID());
}

TEST_F(CircularListTest, FunctionModeIgnoresFingersAndMovesFourUnitsAStep) {
  MakeList(9, R"(, "controlMode": "Function", "boxMovementCurve": [[0, 0], [0.5, 1]])");
  Drag(CENTER, CENTER + Vec2(130, 0));
  Engine::Input::SendWheel(CENTER, {0, 1});
  Wait(1);
  // Box 4 is the middle one of nine. It stays at 0, since neither the drag nor the wheel may move
  // the list in this mode.
  EXPECT_EQ(Positions()[4], 0);
  list->MoveOneUnitUp(1);
  Wait(1);
  // Box 8 started at -400, so one step of four units brings it exactly to the centre.
  EXPECT_EQ(Positions()[8], 0);
}

TEST_F(CircularListTest, LinearListHoldsAtBothEnds) {
  MakeList(5, R"(, "listType": "Linear", "alignMiddle": true)");
  for (const auto& [pull, content] : {std::pair(-390.f, 0), {390.f, 4}}) {
    for (int time = 0; time < 2; ++time) {
      Down(CENTER);
      // The pull covers 80 percent slowly, pauses, and does the last 78 units in two frames, so
      // release comes with speed. Doing it twice also pulls at a list that is already at its end.
      MoveTo(CENTER + Vec2(pull * 0.8f, 0), 30);
      Step(5);
      MoveTo(CENTER + Vec2(pull, 0), 2);
      Up();
      Wait(2);
    }
    EXPECT_EQ(list->GetCenteredContentID(), content);
    EXPECT_NEAR(list->GetCenteredBox()->MajorPosition(), 0, 0.01);
    // With an end box in the centre, the places on one side of it have no content. Two of the five
    // boxes drop out there, which leaves three.
    EXPECT_EQ(list->GetNode().GetAllInChildren<ListBox>().size(), 3);
  }
}

TEST_F(CircularListTest, NoDensityLeavesTheBoxesWhereTheyAre) {
  MakeList(3, R"(, "boxDensity": 0)");
  list->MoveOneUnitDown(1);
  Wait(2);
  // Without density a unit is 0 wide. The boxes share the centre, and a move must end there with
  // proper numbers.
  EXPECT_THAT(Positions(), ElementsAre(0, 0, 0));
}

}  // namespace
