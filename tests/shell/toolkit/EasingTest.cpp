/*
 * Checks the easing curves by value, then the tweens that run on them: pooling, repeating,
 * replacing and chaining. Most tests start a float tween from 0 that writes its progress into a
 * field and counts completions, then let frames pass and compare. A holder keeps one tween at a
 * time and stops the old one when given another.
 */
#include <gmock/gmock.h>

#include "shell/toolkit/easing/ExtensionMethods.h"
#include "shell/toolkit/easing/TweenManager.h"
#include "shell/toolkit/easing/UniqueCoroutine.h"
#include "tests/support/Stage.h"

namespace SimpleEasing {
namespace {

using enum EasingTypes;

TEST(Easing, EquationsClampAndGiveTheirKnownValues) {
  // The loop relies on the types being numbered from 0 without gaps, with BackInOut as the last.
  for (int type = 0; type <= static_cast<int>(BackInOut); ++type) {
    const EasingFunction ease = EasingFunctions::Function(static_cast<EasingTypes>(type));
    // Progress outside 0 to 1 must give the exact end values, hence the strict comparison.
    EXPECT_EQ(ease(3, -7, -0.5f), 3) << type;
    EXPECT_EQ(ease(3, -7, 1.2f), -7) << type;
  }
  // QuadraticOut at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and CircularOut at 0.4 is the root of 1 -
  // 0.36, which is 0.8. The elastic and back curves leave the range from 0 to 1 on purpose:
  // progress is clamped, the result is not.
  const std::tuple<EasingTypes, float, float> cases[] = {
      {QuadraticOut, 0.25f, 0.4375f}, {CubicInOut, 0.75f, 0.9375f},
      {QuinticIn, 0.5f, 0.03125f},    {ExponentialInOut, 0.25f, 0.015625f},
      {CircularOut, 0.4f, 0.8f},      {SinusoidalInOut, 1.f / 3, 0.25f},
      {ElasticOut, 0.15f, 1.25f},     {ElasticOut, 0.25f, 1.125f},
      {ElasticInOut, 0.6f, 1.125f},   {BounceOut, 0.2f, 0.3025f},
      {BounceOut, 0.5f, 0.765625f},   {BounceOut, 0.95f, 0.98453f},
      {BackIn, 0.3f, -0.0802f},       {BackInOut, 0.25f, -0.09968f}};
  for (const auto& [type, t, expected] : cases) {
    EXPECT_NEAR(EasingFunctions::Function(type)(0, 1, t), expected, 1e-4) << Engine::EnumName(type);
  }
  EXPECT_THROW(EasingFunctions::Function(static_cast<EasingTypes>(31)), std::out_of_range);
}

class ToolkitTween : public testing::Test, protected Testing::Stage {
 protected:
  TweenPtr Start(float to, float length, TweenRepeat repeat = TweenRepeat::Once, std::function<void()> then = [] {}) {
    const TweenSettings settings{.easing = Linear, .animationLength = length, .animationRepeat = repeat};
    // The count goes up before the extra callback runs, so a callback that starts another tween
    // finds its own completion already counted.
    const TweenPtr tween = Tween::Get<float>({&_owner, [this](float step) { value = step; }}, 0, to, settings,
                                             {&_owner, [this, then] { ++completions, then(); }});
    tween->Play();
    return tween;
  }

  // Starts at -1, which tells an untouched field from a tween that has written its first value of
  // 0.
  float value = -1;
  int completions = 0;
  UniqueCoroutine holder;

 private:
  Engine::Object _owner;
};

TEST_F(ToolkitTween, StepsAtOnceEndsExactlyAndIsReused) {
  Step();
  const TweenPtr first = Start(60, 1);
  // Play makes the first step itself. One frame is a sixtieth of a second, so the value is already
  // 60 / 60 = 1.
  EXPECT_NEAR(value, 1, 0.01);
  Wait(1.1);
  EXPECT_EQ(value, 60);
  EXPECT_EQ(completions, 1);

  // The finished tween comes back from the pool. With no length it completes within the call and
  // never writes its target, so the value stays 60.
  EXPECT_EQ(Start(5, 0), first);
  EXPECT_EQ(value, 60);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(Tween::PoolSize(), 1);
}

TEST_F(ToolkitTween, PingPongRunsBackUntilItsHolderReplacesIt) {
  holder.ReplaceOrStartTween(Start(10, 1, TweenRepeat::PingPong));
  Wait(1.75);
  // After the turn at 1 second it runs back for 0.75, which gives 10 * (1 - 0.75) = 2.5.
  EXPECT_NEAR(value, 2.5, 0.6);
  holder.ReplaceOrStartTween(Start(-4, 0.1f));
  Wait(2);
  EXPECT_EQ(value, -4);
  // One completion comes from the first leg and one from the replacement; being replaced counts as
  // none.
  EXPECT_EQ(completions, 2);
}

TEST_F(ToolkitTween, CompletionMayStartTheNextMoveOnTheSameHolder) {
  // The callback runs while its own tween is still ending, so the new move cannot reuse that
  // tween. Nor may the ending tween clear the holder, which by then has the new one.
  holder.ReplaceOrStartTween(Start(1, 0.1f, TweenRepeat::Once, [this] { holder.ReplaceOrStartTween(Start(2, 5)); }));
  Wait(0.5);
  EXPECT_EQ(Tween::PoolSize(), 1);
  ASSERT_NE(holder.currentTween(), nullptr);

  holder.ReplaceOrStartTween(Start(3, 0.1f));
  // Waiting past the five seconds of the replaced move shows that it neither writes 2 nor
  // completes later.
  Wait(6);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(completions, 2);
  // Two tweens running at once must not be the same pooled object.
  EXPECT_NE(Start(1, 1), Start(1, 1));
}

TEST_F(ToolkitTween, LoopOfNoLengthMakesOnePassAFrame) {
  const TweenPtr tween = Start(1, 0, TweenRepeat::Loop);
  Step(10);
  // Each pass takes a frame even with no length; otherwise the loop would never give control back.
  // Ten or eleven allows for a pass made by Play itself.
  EXPECT_THAT(completions, testing::AllOf(testing::Ge(10), testing::Le(11)));
  tween->Stop();
  Step(10);
  EXPECT_LE(completions, 11);
}

TEST_F(ToolkitTween, ChainWaitsOutDelaysAndTheManagerIsMadeAgainWhenGone) {
  Engine::Node* node = Make("{}");
  const auto move =
      std::make_shared<Tween>(Tween::Setter<Engine::Vec2>(node, &Engine::Node::SetLocalPosition), Engine::Vec2(1),
                              Engine::Vec2(5, 9), 0.2f, BackIn, false, TweenRepeat::Once);
  TweenManager::instance().ChainTweens({std::make_shared<Tween>(0.5f), move});
  Wait(0.4);
  // The move's own starting value of 1 must not be written while the delay of 0.5 seconds still
  // runs.
  EXPECT_EQ(node->LocalPosition(), Engine::Vec2(0));
  Wait(0.4);
  EXPECT_EQ(node->LocalPosition(), Engine::Vec2(5, 9));

  Find("TweenManager")->Destroy();
  // Destruction takes effect with the next frame. Asking HasInstance does not make a manager,
  // whereas the scaling below does.
  Step();
  EXPECT_FALSE(TweenManager::HasInstance());
  ExtensionMethods::Scale(*node, Engine::Vec2(2), {});
  Wait(1.1);
  EXPECT_EQ(node->LocalScale(), Engine::Vec2(2));
}

}  // namespace
}  // namespace SimpleEasing
