#pragma once

#include "engine/scene/Node.h"

/// Ready-made animations over the engine's tweens. Times and delays are seconds.
namespace AnimationUtils {

class IAnimateable {
 public:
  /// The node that carries the tweens; they end with it.
  virtual Engine::Node& AnimatedNode() = 0;

 protected:
  ~IAnimateable() = default;
};

class IGroupFadable : public IAnimateable {
 public:
  virtual void OnUpdateCanvasGroupFade(float value) = 0;

 protected:
  ~IGroupFadable() = default;
};

class IFillable : public IAnimateable {
 public:
  virtual void OnUpdateFillAmount(float value) = 0;

 protected:
  ~IFillable() = default;
};

/// Runs `Shake` on the node's first component; does nothing on a node without any.
void AnimateShake(Engine::Node& obj, int shakes, float shakeSize);
/// Swings the node left and right, and brings it back.
Engine::Routine Shake(Engine::Ref<Engine::Node> obj, int shakes, float shakeSize);

void AnimateFade(Engine::Node& obj, float startFrom, float to, float delay, float time);
void AnimateFade(IGroupFadable& group, float startFrom, float to, float delay, float time);
/// Fades while gliding from `offsetY` above its place back to it.
void AnimateFadeUp(Engine::Node& obj, float delay, float startFrom, float offsetY, float time, float to);
void AnimateFadeUp(IGroupFadable& group, float delay, float startFrom, float offsetY, float time, float to);
/// Fades while gliding to `endPos`.
void AnimateFadeUp(Engine::Node& obj, Engine::Vec2 endPos, bool islocal, float delay, float startFrom, float time,
                   float to);

/// Both first stop the node's tweens.
void AnimatePopOut(Engine::Node& obj, float delay, float time, float startFrom, float to);
void AnimatePopIn(Engine::Node& obj, float delay, float time, float startFrom, float to);
void AnimateBounceIn(Engine::Node& obj, float startFrom, float time, float to);
void AnimateQuartOut(Engine::Node& obj, float goTo, float time, float from);

void AnimateMoveTo(Engine::Node& obj, Engine::Vec2 pos, float time);
void AnimateMoveToLocal(Engine::Node& obj, Engine::Vec2 position, float time);
/// A whole fill takes two seconds.
void AnimateFillAmount(IFillable& fillable, float from, float to, float delay);
void StopAnimations(Engine::Node& obj);

}  // namespace AnimationUtils
