/*
 * Checks tweens against exact frame counts at 60 frames a second, and curves at single points.
 * Completions are counted through a callback bound to an object of the fixture, so a test can tell
 * a tween that finished from one that was replaced or lost its node.
 */
#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"
#include "tests/engine/world/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

class Tweens : public WorldTest {
 protected:
  Callback<> Counter() {
    return {&_owner, [this] { ++completions; }};
  }

  Node* node = Node::Create("moved");
  int completions = 0;

 private:
  Object _owner;
};

TEST_F(Tweens, DefaultToOneSecondEasingOutExponentially) {
  Tween::MoveTo(node, Tween::X(100), {.onComplete = Counter()});
  // After 0.1 seconds the ease gives 1 - 2^(-10 * 0.1) = 0.5, hence 50.
  Step(6);
  EXPECT_THAT(node->Position(), IsNear(50, 0));
  Step(53);
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(node->Position().x, 100);
}

TEST_F(Tweens, ADelayedOneReadsItsStartLateAndThenReplacesItsKind) {
  Tween::MoveTo(node, {600, 0}, {.ease = Ease::Linear, .onComplete = Counter()});
  Tween::MoveTo(node, Tween::Y(60), {.speed = 60, .delay = 0.5f, .ease = Ease::Linear});
  Tween::ScaleFrom(node, {3, 3}, {.delay = 0.5f});
  for (int i = 0; i < 2; ++i) Tween::ValueTo(node, 0, 1, {}, {.onComplete = Counter()});
  EXPECT_THAT(node->LocalScale(), IsNear(3, 3));
  Step(60);
  // The second move took over in frame 30, when x stood at 29 / 60 * 600 = 290, and has since
  // risen 0.5 * 60 = 30. The replaced move never completes, so only the two value tweens are
  // counted.
  EXPECT_THAT(node->Position(), IsNear(290, 30));
  Step(30);
  EXPECT_THAT(node->LocalScale(), IsNear(1, 1));
  EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, NoDistanceStillCompletesButADeadNodeDoesNot) {
  Tween::MoveTo(node, {0, 0}, {.speed = 10, .onComplete = Counter()});
  Tween::RotateTo(node, 90, {.time = 0.1f, .onComplete = Counter()});
  node->Destroy();
  Step(20);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tween::TotalCount(), 0u);
}

TEST_F(Tweens, QuickPunchesLeaveTheNodeWhereItWas) {
  for (int i = 0; i < 5; ++i) {
    // Each punch starts while the last one, 18 frames long, still displaces the node. Taking that
    // displaced position as home would make the node drift.
    Tween::PunchPosition(node, {15, 5}, {.time = 0.3f});
    Step(2);
  }
  EXPECT_GT(Length(node->Position()), 1);
  Step(20);
  EXPECT_THAT(node->Position(), IsNear(0, 0));
}

TEST(Curves, PassThroughTheirKeysWithTheirSlopes) {
  EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
  // 32 * (3 * 0.25^2 - 2 * 0.25^3) = 5; past its last key a curve keeps that key's value.
  EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 32).Evaluate(0.25f), 5);
  EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(9), 20);
}

}  // namespace
}  // namespace Testing
