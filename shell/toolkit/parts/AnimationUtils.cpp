/*
 * Turns each preset into calls on the engine's tweens, through private helpers for scaling, for
 * gliding and for feeding a changing number to a receiver's method. Where a preset has a start
 * value, it is set at once and so holds during the delay as well; the tween then leads away from
 * it. Shake is a routine instead, because it has to wait between its moves.
 */
#include "shell/toolkit/parts/AnimationUtils.h"

#include "engine/animation/Tween.h"
#include "engine/render/Drawable.h"

namespace AnimationUtils {
namespace {

using Engine::Ease;
using Engine::Node;
using Engine::Vec2;
namespace Tween = Engine::Tween;

constexpr float SHAKE_SWING_SECONDS = 0.06f;
constexpr float SECONDS_PER_FILL = 2;

void Scale(Node& obj, float from, float to, Tween::Options options) {
  obj.SetLocalScale(from);
  Tween::ScaleTo(&obj, Vec2(to), std::move(options));
}

void Glide(Node& obj, Vec2 to, bool isLocal, float delay, float time) {
  Tween::MoveTo(&obj, to, {.time = time, .delay = delay, .ease = Ease::OutCubic, .isLocal = isLocal});
}

void GlideBackFrom(Node& obj, float offsetY, float delay, float time) {
  // Read before the shift below, because the glide returns here. Wherever the node is at the call
  // counts as its place.
  const Vec2 place = obj.Position();
  obj.SetLocalPosition(obj.LocalPosition() + Vec2(0, offsetY));
  Glide(obj, place, false, delay, time);
}

/// The steps go to the receiver on the node, looked up each time, since it may be removed before its node is.
template <class Receiver>
void AnimateValue(Receiver& receiver, void (Receiver::*receive)(float), float from, float to, float delay, float time) {
  (receiver.*receive)(from);
  Node* node = &receiver.AnimatedNode();
  const auto step = [node, receive](float value) {
    if (auto* found = node->Get<Receiver>()) (found->*receive)(value);
  };
  Tween::ValueTo(node, from, to, {node, step}, {.time = time, .delay = delay, .ease = Ease::Linear});
}

}  // namespace

void AnimateShake(Node& obj, int shakes, float shakeSize) {
  if (!obj.Components().empty()) obj.Components().front()->StartRoutine(Shake(&obj, shakes, shakeSize));
}

// Half a swing to the left edge, whole swings between the edges, then half a swing home. Three
// shakes take 0.03 + 3 * 0.06 + 0.03 = 0.24 seconds.
Engine::Routine Shake(Engine::Ref<Node> obj, int shakes, float shakeSize) {
  const Tween::Options halfSwing{.time = SHAKE_SWING_SECONDS / 2, .ease = Ease::InOutSine, .isLocal = true};
  Tween::Options swing = halfSwing;
  swing.time = SHAKE_SWING_SECONDS;
  swing.loop = Tween::Loop::PingPong;

  // Local, so that the shake goes along with a parent that moves meanwhile.
  const Vec2 place = obj->LocalPosition();
  Tween::MoveTo(obj, place - Vec2(shakeSize, 0), halfSwing);
  co_await Engine::Seconds(halfSwing.time);
  // The first move is so short that the wait may end a frame before it, which would make the swing lopsided.
  if (obj) obj->SetLocalPosition(place - Vec2(shakeSize, 0));
  // Leads from the left edge to the right one, twice the way of the first move, and so gets twice
  // its time.
  Tween::MoveTo(obj, place + Vec2(shakeSize, 0), swing);
  co_await Engine::Seconds(static_cast<float>(shakes) * swing.time);
  // The ping-pong has to end before the move home starts, or both would drive the position.
  Tween::Stop(obj);
  Tween::MoveTo(obj, place, halfSwing);
}

void AnimateFade(Node& obj, float startFrom, float to, float delay, float time) {
  // Without a drawable there is no start value to set, but the fade is started all the same.
  if (auto* drawable = obj.Get<Engine::Drawable>()) drawable->SetAlpha(startFrom);
  Tween::FadeTo(&obj, to, {.time = time, .delay = delay, .ease = Ease::Linear});
}

void AnimateFade(IGroupFadable& group, float startFrom, float to, float delay, float time) {
  AnimateValue(group, &IGroupFadable::OnUpdateCanvasGroupFade, startFrom, to, delay, time);
}

void AnimateFadeUp(Node& obj, float delay, float startFrom, float offsetY, float time, float to) {
  // Both tweens get the same delay and time, so that the glide and the fade end together.
  GlideBackFrom(obj, offsetY, delay, time);
  AnimateFade(obj, startFrom, to, delay, time);
}

void AnimateFadeUp(IGroupFadable& group, float delay, float startFrom, float offsetY, float time, float to) {
  GlideBackFrom(group.AnimatedNode(), offsetY, delay, time);
  AnimateFade(group, startFrom, to, delay, time);
}

void AnimateFadeUp(Node& obj, Vec2 endPos, bool islocal, float delay, float startFrom, float time, float to) {
  // Unlike the forms with an offset, this one does not shift the node first: it glides from where
  // the node is.
  Glide(obj, endPos, islocal, delay, time);
  AnimateFade(obj, startFrom, to, delay, time);
}

void AnimatePopOut(Node& obj, float delay, float time, float startFrom, float to) {
  StopAnimations(obj);
  // InBack first moves away from its goal: from 1 to 0, the node grows a little beyond 1 before it
  // shrinks.
  Scale(obj, startFrom, to, {.time = time, .delay = delay, .ease = Ease::InBack});
}

void AnimatePopIn(Node& obj, float delay, float time, float startFrom, float to) {
  StopAnimations(obj);
  // OutBack overshoots its goal: from 0 to 1, the node grows a little beyond 1 and settles back.
  Scale(obj, startFrom, to, {.time = time, .delay = delay, .ease = Ease::OutBack});
}

void AnimateBounceIn(Node& obj, float startFrom, float time, float to) {
  // Unlike the pops, this does not stop the tweens that the node already has.
  Scale(obj, startFrom, to, {.time = time, .ease = Ease::OutBounce});
}

void AnimateQuartOut(Node& obj, float goTo, float time, float from) {
  Scale(obj, from, goTo, {.time = time, .ease = Ease::OutQuart});
}

void AnimateMoveTo(Node& obj, Vec2 pos, float time) { Glide(obj, pos, false, 0, time); }

void AnimateMoveToLocal(Node& obj, Vec2 position, float time) { Glide(obj, position, true, 0, time); }

void AnimateFillAmount(IFillable& fillable, float from, float to, float delay) {
  // The time follows the distance either way, which keeps the speed the same: from 0.75 to 0.25
  // takes 0.5 * 2 = 1 second.
  AnimateValue(fillable, &IFillable::OnUpdateFillAmount, from, to, delay, std::abs(to - from) * SECONDS_PER_FILL);
}

void StopAnimations(Node& obj) { Tween::Stop(&obj); }

}  // namespace AnimationUtils
