#pragma once

#include "engine/animation/Skeleton.h"
#include "shell/toolkit/skeleton/AnimationsSetParams.h"

/// Plays a skeleton's animations. An unknown animation, or a missing skeleton, is logged and takes no time.
namespace SkeletonUtils {

inline constexpr int ANIMATION_TRACK = 0;

Engine::Routine PlayAnimations(Engine::Ref<Engine::Skeleton> renderer, std::vector<AnimationsSetParams> steps);
/// Ends with the animation, or after the last action if that comes later.
Engine::Routine PlayAnimationAndWait(Engine::Ref<Engine::Skeleton> renderer, std::string name,
                                     std::vector<AnimationsSetParams::TimedAction> actionsAfterDurations = {});
void LoopAnimation(Engine::Skeleton* renderer, const std::string& name);
float GetAnimationDuration(const Engine::Skeleton* renderer, const std::string& name);

// The pictures of a skeleton's atlas, for use on their own.

/// A centred sprite of the region; none, with an error line, when there is no such region.
Engine::SpritePtr GetSprite(const Engine::Atlas& atlas, const std::string& name);
bool TryGetSprite(const Engine::Atlas& atlas, const std::string& name, Engine::SpritePtr& sprite);
/// Where the region lies in its texture, in pixels from the bottom left.
Engine::Rect GetRect(const Engine::Sprite& region);
Engine::Material GetUsedMaterial(const Engine::Sprite& region);
Engine::TexturePtr GetUsedTexture(const Engine::Sprite& region);

}  // namespace SkeletonUtils
