/*
 * Checks three ready-made animations on canvas nodes: a fade upwards, a shake, and a flight off
 * the screen on touch. Each test starts one, lets game time pass, and compares the node's
 * position, alpha or existence with what that moment should show.
 */
#include <gmock/gmock.h>

#include "engine/animation/Tween.h"
#include "shell/toolkit/Components.h"
#include "shell/toolkit/parts/CanvasGroupTween.h"
#include "tests/support/Stage.h"

namespace {

using Engine::Node;
using Engine::Vec2;

class Presets : public testing::Test, protected Testing::Stage {
 protected:
  Presets() { Toolkit::RegisterComponents(); }
};

TEST_F(Presets, GroupFadesUpToItsPlaceAfterTheDelay) {
  Node* node = MakeOnCanvas(R"({"position": [10, 20], "components": {"CanvasGroupTween": {}, "CanvasGroup": {}}})");
  const float& alpha = node->Get<Engine::CanvasGroup>()->alpha;
  // The fade starts at y 20 - 100 = -80. One second in, 0.5 s of delay and half of the one-second
  // fade are over, hence alpha 0.5.
  AnimationUtils::AnimateFadeUp(*node->Get<CanvasGroupTween>(), 0.5f, 0, -100, 1, 1);
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(node->LocalPosition(), Vec2(10, -80));
  Wait(1);
  EXPECT_NEAR(alpha, 0.5, 0.04);
  Wait(0.6);
  EXPECT_EQ(alpha, 1);
  EXPECT_EQ(node->LocalPosition(), Vec2(10, 20));
}

TEST_F(Presets, ShakeSwingsBothWaysAndComesBackButNeedsAHost) {
  Node* node = MakeOnCanvas(R"({"position": [10, 20], "components": {"RendererSortingPanel": {}}})");
  AnimationUtils::AnimateShake(*Make("{}"), 3, 30);
  AnimationUtils::AnimateShake(*node, 3, 30);
  EXPECT_TRUE(WaitUntil([&] { return node->LocalPosition().x > 35; }, 0.12));
  EXPECT_TRUE(WaitUntil([&] { return node->LocalPosition().x < -15; }, 0.1));
  Wait(0.3);
  EXPECT_EQ(node->LocalPosition(), Vec2(10, 20));
  EXPECT_EQ(Engine::Tween::TotalCount(), 0);
}

TEST_F(Presets, TouchedThingFliesOffOnceAndIsGone) {
  const Engine::Ref<Node> node = MakeOnCanvas(R"({"size": 400, "components": {"NonDrawingGraphic": {},
      "GoAwayOnPointerDown": {"direction": "Right"}}})");
  Tap(Vec2(400, 300));
  Wait(0.1);
  // A touch during the flight must not start it again, or the node would outlive the waits below.
  Tap(Vec2(400, 300));
  EXPECT_TRUE(WaitUntil([&] { return node->LocalPosition().x > 500; }, 0.15));
  Wait(0.08);
  EXPECT_FALSE(node);
}

}  // namespace
