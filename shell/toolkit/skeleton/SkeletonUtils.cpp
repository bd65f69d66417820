/*
 * Plays a skeleton's animations one after another as a coroutine, runs actions at set times within
 * them, and makes single sprites from an atlas. The waiting goes by the duration that Start
 * returns, not by an event of the skeleton. A missing skeleton gives a duration of 0, so a
 * sequence still runs through all its actions.
 */
#include "shell/toolkit/skeleton/SkeletonUtils.h"

namespace SkeletonUtils {
namespace {

// Only the skeleton is checked; the animation's name just serves the error line.
bool Exists(const Engine::Skeleton* renderer, const std::string& animation) {
  if (!renderer) Engine::Log::Error("No skeleton for animation: {}", animation);
  return renderer != nullptr;
}

/// Gives the animation's duration.
float Start(Engine::Skeleton* renderer, const std::string& name, bool loops) {
  return Exists(renderer, name) ? renderer->SetAnimation(ANIMATION_TRACK, name, loops).duration : 0;
}

}  // namespace

// The steps are taken by value, as the coroutine goes on reading them after its caller has moved
// on.
Engine::Routine PlayAnimations(Engine::Ref<Engine::Skeleton> renderer, std::vector<AnimationsSetParams> steps) {
  for (const AnimationsSetParams& step : steps) {
    co_await PlayAnimationAndWait(renderer, step.AnimationName, step.ActionsAfterDurations);
    if (step.OnCompleteAction) step.OnCompleteAction();
  }
}

Engine::Routine PlayAnimationAndWait(Engine::Ref<Engine::Skeleton> renderer, std::string name,
                                     std::vector<AnimationsSetParams::TimedAction> actionsAfterDurations) {
  const float duration = Start(renderer, name, false);
  float total = 0;
  for (const auto& [seconds, action] : actionsAfterDurations) {
    // Each time counts from the action before it. In an animation of 2 seconds, actions with 0.5
    // and 1 run at 0.5 and 1.5 seconds, and the wait after the loop is the remaining 0.5.
    total += seconds;
    // The error does not end the routine. With times of 0.5 and 2 in the same animation the total
    // is 2.5, the second action still runs, and the last wait is 0.
    if (total > duration) Engine::Log::Error("totalDurations > animationDuration for animation: {}", name);
    co_await Engine::Seconds(seconds);
    if (action) action();
  }
  co_await Engine::Seconds(std::max(duration - total, 0.f));
}

void LoopAnimation(Engine::Skeleton* renderer, const std::string& name) { Start(renderer, name, true); }

float GetAnimationDuration(const Engine::Skeleton* renderer, const std::string& name) {
  if (!Exists(renderer, name)) return 0;
  if (!renderer->HasAnimation(name)) Engine::Log::Error("No animation found with name {}", name);
  return renderer->AnimationDuration(name);
}

Engine::SpritePtr GetSprite(const Engine::Atlas& atlas, const std::string& name) {
  Engine::SpritePtr sprite;
  if (!TryGetSprite(atlas, name, sprite)) Engine::Log::Error("No atlasRegion found with name {}", name);
  return sprite;
}

bool TryGetSprite(const Engine::Atlas& atlas, const std::string& name, Engine::SpritePtr& sprite) {
  sprite = atlas.GetSprite(name);
  // The caller's pointer has been overwritten by now, so after a failure it is empty.
  if (!sprite) return false;
  // The pivot is changed on a copy, so that the atlas's own sprite keeps its pivot.
  Engine::Sprite centered = *sprite;
  centered.pivot = Engine::Vec2(0.5f);
  sprite = std::make_shared<const Engine::Sprite>(std::move(centered));
  return true;
}

Engine::Rect GetRect(const Engine::Sprite& region) {
  // Texture coordinates run from 0 to 1 across the page: on a page of 1024 by 512 pixels, (0.25,
  // 0.5) becomes (256, 256).
  const Engine::Vec2 pageSize = GetUsedTexture(region)->Size();
  return {region.uv.min * pageSize, region.uv.max * pageSize};
}

Engine::Material GetUsedMaterial(const Engine::Sprite& region) { return {.texture = region.texture}; }

Engine::TexturePtr GetUsedTexture(const Engine::Sprite& region) {
  return GetUsedMaterial(region).GetTexture("_MainTex");
}

}  // namespace SkeletonUtils
