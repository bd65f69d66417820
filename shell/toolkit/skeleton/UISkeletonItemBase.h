#pragma once

#include "engine/animation/Skeleton.h"
#include "shell/toolkit/skeleton/AnimationsSetParams.h"

/// A skeleton-animated figure in the UI. It wears a combination of skins, does something at random when it has been
/// idle for a while, and plays the sound clip named by each of its animation events. Field: "soundChannel".
class UISkeletonItemBase : public Engine::Component {
 public:
  /// Takes the skeleton on this node or under it. Without one the figure stays still, but its sequences run through.
  virtual void Init(bool toRandomAnimate, float timeToRandomAnimate, const std::string& initialSkinName);
  virtual void SetInitialAnimation() = 0;
  virtual void SetIdle() { RandomAnimationSetActive(_toRandomAnimate); }
  /// Also restarts the idle timer.
  virtual void RandomAnimationSetActive(bool value);
  /// Called in every frame once the idle time is up, until the timer is stopped.
  virtual void SetRandomAnimation() { RandomAnimationSetActive(false); }

  /// Both drop what is left of a running sequence. A sequence also stops the idle timer.
  virtual void PlayAnimations(std::vector<AnimationsSetParams> animations);
  virtual void LoopAnimation(const std::string& name);
  virtual float GetAnimationDuration(const std::string& name) const;
  virtual float GetAnimationDuration(const AnimationsSetParams& step) const;
  virtual void StopCurrentCoroutine() { _currentAnimationCoroutine.Stop(); }

  virtual void SetSkin(const Engine::Skin& skin);
  /// An unknown name changes nothing.
  virtual void AddSkin(const std::string& skinName);
  virtual void RemoveSkin(const std::string& skinName);

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<Engine::Skeleton> renderer;

 protected:
  void OnUpdate() override;
  virtual void OnPlayAnimations() {}
  virtual void HandleSoundEvent(const Engine::Skeleton::TrackEntry& entry, const std::string& eventName);

 private:
  void ChangeSkin(void (Engine::Skin::*change)(const Engine::Skin&), const std::string& skinName);

  bool _toRandomAnimate = false;
  bool _isRandomAnimating = false;
  float _timeToRandomAnimate = 0;
  float _randomAnimationTimer = 0;
  Engine::RoutineHandle _currentAnimationCoroutine;
  int _soundChannel = 0;
  Engine::Skin _skin;
};
