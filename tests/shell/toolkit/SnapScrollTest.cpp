/*
 * Checks a horizontal list that comes to rest with one of its cards in the centre. The fixture
 * builds the list and logs focus changes as "+n" and "-n", so that a test can compare the whole
 * sequence of events. Tests then scroll by drag, wheel or MoveTo, let frames pass, and read the
 * position in cards. The first few frames matter: until they have run, the list has not yet gone
 * to its first point.
 */
#include <gmock/gmock.h>

#include "shell/toolkit/Components.h"
#include "shell/toolkit/scroll/FocusEffects.h"
#include "shell/toolkit/scroll/ScrollFocusController.h"
#include "tests/support/Stage.h"

namespace SimpleUI::ScrollExtensions {
namespace {

using Engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 CENTER(400, 300);

/// Five cards, each as wide as the view, so that card n is centred at n / 4.
class SnapScroll : public testing::Test, protected Testing::Stage {
 protected:
  SnapScroll() {
    Toolkit::RegisterComponents();
    list = MakeOnCanvas(R"({"size": 200, "components": {"TouchArea": {}, "CanvasGroup": {},
        "ScrollRect": {"content": "Cards", "vertical": false}, "ScrollRectController": {},
        "EasedScrollRectMover": {"settings": {"animationLength": 0.3}},
        "ScrollFocusController": {"focusPoints": ["Card 0", "Card 1", "Card 2", "Card 3", "Card 4"], "first": "Card 1"}},
        "children": [{"name": "Cards", "size": [0, 200], "anchor": [0, 0.5], "pivot": [0, 0.5],
          "components": {"HorizontalLayoutGroup": {}, "ContentSizeFitter": {"horizontal": true}},
          "children": [{"each": [0, 1, 2, 3, 4], "name": "Card ${item}", "size": 200, "components": {
            "DynamicScrollPoint": {}, "CanvasGroup": {}, "CanvasGroupFocusEffect": {"minEffectDistance": 0.5},
            "SizeDeltaFocusEffect": {"minEffectDistance": 0, "referenceSize": 200}, "FocusSwitch": {}}}]}]})")
               ->Get<ScrollFocusController>();
    for (ScrollPoint* point : list->focusPoints) {
      // Cuts off "Card ", so that "Card 3" is logged as "+3" or "-3".
      const std::string name = point->GetNode().Name().substr(5);
      point->OnFocus.Subscribe(point, [this, name] { events.push_back("+" + name); });
      point->OnFocusLost.Subscribe(point, [this, name] { events.push_back("-" + name); });
    }
  }

  ScrollPoint* Card(int index) { return list->focusPoints[index]; }
  float CardsScrolled() { return list->scrollRect->HorizontalNormalizedPosition() * 4; }

  ScrollFocusController* list;
  std::vector<std::string> events;
};

TEST_F(SnapScroll, StartsOnTheFirstPointWithItsEffects) {
  Step(3);
  EXPECT_FLOAT_EQ(CardsScrolled(), 1);
  EXPECT_THAT(events, ElementsAre("+1"));
  // Alpha falls with the distance from the focused card: 1 at the centre, 0.75 one card away, 0.5
  // three cards away.
  for (const auto& [card, alpha] : {std::pair(1, 1.f), {2, 0.75f}, {4, 0.5f}}) {
    EXPECT_NEAR(Card(card)->GetNode().Get<Engine::CanvasGroup>()->alpha, alpha, 1e-4) << card;
    EXPECT_EQ(Card(card)->GetNode().Get<FocusSwitch>()->OnSwitchState.Value(), card == 1);
    EXPECT_TRUE(Engine::IsFinite(Card(card)->GetNode().LocalScale()));
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SnapScroll, FlingSnapsOnlyOnceItHasSlowedDown) {
  // No speed is negative, so -1 means that no snap has begun.
  float speedAtSnap = -1;
  list->OnBeforeSnapToScrollPoint.Subscribe(
      list, [&](ScrollPoint*) { speedAtSnap = Engine::Length(list->scrollRect->Velocity()); });
  Step(3);
  // The drag covers 160 of a card's 200 units, from card 1 to about 1.8. The fling carries the
  // list on to card 3, and card 2 gets no focus events in passing.
  Drag(CENTER + Vec2(80, 0), CENTER - Vec2(80, 0), 15);
  EXPECT_EQ(speedAtSnap, -1);
  Wait(3);
  EXPECT_NEAR(speedAtSnap, 145, 5);
  EXPECT_NEAR(CardsScrolled(), 3, 1e-4);
  EXPECT_THAT(events, ElementsAre("+1", "-1", "+3"));
}

TEST_F(SnapScroll, FingerThatCatchesAFlingHoldsTheSnapBackUntilItLifts) {
  Step(3);
  Drag(CENTER + Vec2(80, 0), CENTER - Vec2(80, 0), 15);
  // The finger stops the fling near 1.8. While it stays down, card 1 remains current; once lifted,
  // the list goes to the nearest card, 2, and not to 3 as an undisturbed fling does.
  Down(CENTER);
  Wait(2);
  EXPECT_EQ(list->current, Card(1));
  Up();
  Wait(1);
  EXPECT_NEAR(CardsScrolled(), 2, 1e-4);
}

TEST_F(SnapScroll, WheelSnapsAfterAPause) {
  Step(3);
  Engine::Input::SendWheel(CENTER, {0, -2});
  // The wheel has moved the list by 0.8 of a card, and it still rests there at 0.4 s. The snap to
  // card 2 follows within the next 0.6 s.
  Wait(0.4);
  EXPECT_NEAR(CardsScrolled(), 1.8, 1e-3);
  Wait(0.6);
  EXPECT_NEAR(CardsScrolled(), 2, 1e-4);
}

TEST_F(SnapScroll, MoveBeforeTheFirstFrameWinsOverTheFirstPoint) {
  // No frame has run yet, so the move replaces the start on card 1, which never gets a "+1".
  list->MoveTo(Card(3));
  Wait(0.5);
  EXPECT_EQ(list->GetCurrentItem(), Card(3));
  EXPECT_NEAR(CardsScrolled(), 3, 1e-4);
  EXPECT_THAT(events, ElementsAre("+3"));
}

TEST_F(SnapScroll, OnlyTheLastOfQuickMovesIsFocusedAndRecentringIsSilent) {
  Step(3);
  // Three frames are shorter than the 0.3 s move, so card 2 is left before it is reached: it logs
  // "-2" without a "+2". Asking for card 4 again while on the way there, or once it is current,
  // adds no event.
  for (const int card : {2, 4, 4}) {
    list->MoveTo(Card(card));
    Step(3);
  }
  Wait(0.5);
  list->MoveTo(Card(4));
  list->MoveTo(nullptr);
  Wait(0.5);
  EXPECT_THAT(events, ElementsAre("+1", "-1", "-2", "+4"));
}

TEST_F(SnapScroll, MoveBlocksInputUntilItEndsOrIsAborted) {
  Step(3);
  EasedScrollRectMover& mover = *list->scrollMover;
  const auto takesInput = [&] {
    return mover.scrollRect->IsEnabled() && mover.canvasGroup->blocksRaycasts && !mover.Moving;
  };
  // This event belongs to the class rather than to one mover. It fires for the move to a card,
  // after that move's own callback, but not for the move along one axis, nor for the aborted one.
  EasedScrollRectMover::OnEndAnimationAction.Subscribe(list, [this](Vec2) { events.push_back("both"); });
  events.clear();

  mover.MoveTo(Vec2(1, 0), {list, [this] { events.push_back("aborted"); }});
  EXPECT_FALSE(takesInput());
  mover.AbortScrollMovement();
  EXPECT_TRUE(takesInput());
  Wait(0.5);
  mover.MoveTo(0.f, {list, [this] { events.push_back("one axis"); }});
  Wait(0.5);
  mover.MoveTo(Card(2)->Rect(), {list, [this] { events.push_back("card"); }});
  Wait(0.5);
  EXPECT_TRUE(takesInput());
  EXPECT_THAT(events, ElementsAre("one axis", "card", "both"));
}

TEST_F(SnapScroll, SurvivesHavingNoPointsNoRangeOrNoView) {
  Step(3);
  list->scrollRect->movementType = Engine::ScrollRect::MovementType::Unrestricted;
  // The view becomes as wide as the content, 5 * 200 = 1000, which leaves a scroll range of zero.
  // A position derived by dividing by that range would not be finite.
  list->GetNode().SetSize({1000, 200});
  list->MoveTo(Card(0));
  Wait(0.5);
  EXPECT_TRUE(Engine::IsFinite(list->scrollRect->Content()->AnchoredPosition()));

  list->focusPoints.clear();
  list->MovementFinished();
  list->scrollMover->MoveTo(0.5f);
  // The scroll rect goes while the mover is still on its way to 0.5, so the following frames run
  // without it.
  list->scrollRect->Remove();
  Wait(0.5);
  list->MovementFinished();
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace SimpleUI::ScrollExtensions
