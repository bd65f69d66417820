/*
 * Runs an animated figure: its skeleton, its combined skin, its sequences, and a timer that leads
 * to a random animation after an idle time. Init has to come first, as it finds the skeleton and
 * sets the skin and the timer. A sequence switches the timer off, and SetIdle switches it on again
 * if Init allowed random animation. The skeleton's animation events arrive in HandleSoundEvent,
 * which plays them on the figure's sound channel.
 */
#include "shell/toolkit/skeleton/UISkeletonItemBase.h"

#include "engine/core/Time.h"
#include "shell/sound/SoundManager.h"
#include "shell/toolkit/skeleton/SkeletonUtils.h"

void UISkeletonItemBase::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("soundChannel", _soundChannel);
}

void UISkeletonItemBase::Init(bool toRandomAnimate, float timeToRandomAnimate, const std::string& initialSkinName) {
  _randomAnimationTimer = 0;
  _timeToRandomAnimate = timeToRandomAnimate;
  _toRandomAnimate = _isRandomAnimating = toRandomAnimate;

  renderer = GetNode().GetInChildren<Engine::Skeleton>();
  if (!renderer) {
    Engine::Log::Error("No skeleton found on the object or its children! object[{}]", GetNode().Path());
    return;
  }
  // A repeated Init with the same skeleton would otherwise subscribe twice and handle each event
  // twice.
  renderer->OnAnimationEvent.Unsubscribe(this);
  renderer->OnAnimationEvent.Subscribe(this, &UISkeletonItemBase::HandleSoundEvent);
  // Starts a new combination, so a repeated Init drops the skins that were added before.
  _skin = {.name = "DefaultSkin"};
  AddSkin(initialSkinName);
  SetInitialAnimation();
}

void UISkeletonItemBase::OnUpdate() {
  // The first flag is fixed by Init and the second changes with play and idle, so switching the
  // timer on has no effect in a figure whose Init refused random animation.
  if (!_toRandomAnimate || !_isRandomAnimating) return;
  if (_randomAnimationTimer >= _timeToRandomAnimate) {
    SetRandomAnimation();
  } else {
    _randomAnimationTimer += Engine::Time::Delta();
  }
}

void UISkeletonItemBase::RandomAnimationSetActive(bool value) {
  _isRandomAnimating = value;
  _randomAnimationTimer = 0;
}

void UISkeletonItemBase::PlayAnimations(std::vector<AnimationsSetParams> animations) {
  RandomAnimationSetActive(false);
  // Two sequences at once would take turns in setting animations on the same track.
  StopCurrentCoroutine();
  OnPlayAnimations();
  _currentAnimationCoroutine = StartRoutine(SkeletonUtils::PlayAnimations(renderer, std::move(animations)));
}

void UISkeletonItemBase::LoopAnimation(const std::string& name) {
  // A sequence left running would replace the loop at its next step. The idle timer is not touched
  // here.
  StopCurrentCoroutine();
  SkeletonUtils::LoopAnimation(renderer, name);
}

float UISkeletonItemBase::GetAnimationDuration(const std::string& name) const {
  return SkeletonUtils::GetAnimationDuration(renderer, name);
}

float UISkeletonItemBase::GetAnimationDuration(const AnimationsSetParams& step) const {
  return GetAnimationDuration(step.AnimationName);
}

void UISkeletonItemBase::HandleSoundEvent(const Engine::Skeleton::TrackEntry&, const std::string& eventName) {
  OrvikCore::SoundManager* sounds = OrvikCore::SoundManager::instance;
  if (!sounds) return;
  // The stop goes by channel and not by figure, so figures that share a channel cut off each
  // other's sounds.
  if (sounds->IsPlaying(_soundChannel)) sounds->Stop(_soundChannel);
  sounds->Play(eventName, 1, 1, _soundChannel);
}

void UISkeletonItemBase::SetSkin(const Engine::Skin& skin) {
  if (renderer) renderer->SetSkin(skin);
}

void UISkeletonItemBase::AddSkin(const std::string& skinName) { ChangeSkin(&Engine::Skin::Add, skinName); }

void UISkeletonItemBase::RemoveSkin(const std::string& skinName) { ChangeSkin(&Engine::Skin::Remove, skinName); }

void UISkeletonItemBase::ChangeSkin(void (Engine::Skin::*change)(const Engine::Skin&), const std::string& skinName) {
  // The member pointer is Add or Remove, so both share this lookup. With an unknown name the
  // combination stays as it was, and is still put on the skeleton again.
  if (const Engine::Skin* skin = renderer ? renderer->FindSkin(skinName) : nullptr) (_skin.*change)(*skin);
  SetSkin(_skin);
}
