#pragma once

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "framework/utils/Chance.h"

namespace BackgroundMaker {

namespace GeneralUtils {

/// The box that the camera sees.
inline Engine::Rect GetBounds(const Engine::Camera& camera) { return camera.View(); }

/// The point of the view under a finger; under the primary pointer once that finger has left.
Engine::Vec2 FingerWorldPoint(const Engine::Camera& camera, int finger);
bool IsMultiTouch();

void PlaySound(const std::string& clipName);

/// Scales a node uniformly so that the world point `pivot` stays where it is.
void ScaleFromPivot(Engine::Node& target, float newScale, Engine::Vec2 pivot);

void SlideToAnchoredY(Engine::Node& node, float y, Engine::Tween::Options options);

/// A swing goes out to one side, across to the other and back to rest.
struct Swing {
  float time = 0.5f;
  float delay = 0;
  /// Goes on for ever, waiting `delay` before each group of `numberOfAnimationsPerLoop` swings.
  bool isLoop = false;
  int numberOfAnimationsPerLoop = 1;
  /// After every swing.
  Engine::Callback<> OnCompleteAction;
};

inline constexpr float WIGGLE_ANGLE = 15;

/// Wiggles a node, starting to a random side.
void AnimateRotate(Engine::Node& gameObject, float angle, Swing swing);
/// Pulses a node by half of `scaleRange` each way.
void AnimateScale(Engine::Node& gameObject, float scaleRange, Swing swing);

struct Fading {
  float time = 1;
  float delay = 0;
  float minValue = 0;
  float maxValue = 1;
  Engine::Ease easeType = Engine::Ease::Linear;
  /// Goes back and forth for `numberOfLoops` fades, or for ever when that is 0.
  bool isLoop = false;
  int numberOfLoops = 0;
  Engine::Callback<> onCompleteAction;
};

/// Fades an image or a sprite renderer in (true) or out.
void Fade(Engine::Drawable& picture, bool value, Fading fading);

/// From `min` up to but not including `max`.
template <class Number>
Number GetRandomNumber(Number min, Number max) {
  return Engine::Random::Range(min, max);
}

template <class List>
void Shuffle(List& list) {
  OrvikCore::Utils::ShuffleIList(list);
}

/// An empty list gives the element type's empty value.
template <class List>
List::value_type GetRandomElement(const List& list) {
  return list.empty() ? typename List::value_type{} : list[GetRandomNumber(0, static_cast<int>(list.size()))];
}

template <class Element>
Element GetRandomElement(std::vector<Element>& list, bool toRemove) {
  const Element chosen = GetRandomElement(list);
  if (toRemove && !list.empty()) list.erase(std::ranges::find(list, chosen));
  return chosen;
}

void LogMissingResource(const std::type_info& type, const std::string& path);

/// None, with an error line, when it is missing.
template <class Asset>
auto LoadFromResources(const std::string& path) {
  auto asset = Asset::Load(path);
  if (!asset) LogMissingResource(typeid(Asset), path);
  return asset;
}

/// The sprites of a folder; none, with an error line, when there is no such folder.
std::vector<Engine::SpritePtr> LoadAllFromResources(const std::string& path);

}  // namespace GeneralUtils

}  // namespace BackgroundMaker
