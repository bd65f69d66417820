/*
 * Gathers the helpers that the mode shares for pointer positions, sounds, scaling, tweened motion
 * and loading. The longer motions are chains: each tween's completion callback starts the next
 * one, so a call returns at once while the motion goes on. Swings chain through RunLeg, and a
 * looping fade calls itself with the direction reversed.
 */
#include "BackgroundMaker/GeneralUtils.h"

#include <array>

#include "engine/input/Input.h"
#include "framework/utils/TypeName.h"
#include "shell/sound/SoundManager.h"

namespace BackgroundMaker {

using namespace Engine;

namespace GeneralUtils {
namespace {

// The shares add up to 1, so a swing lasts exactly its given time: 0.5 seconds split into 0.125,
// 0.25 and 0.125. The middle leg crosses twice the distance in twice the time, which keeps the
// speed even.
constexpr std::array LEG_SHARES = {0.25f, 0.5f, 0.25f};

/// Starts the tween of one leg of a swing. `side` is 1, -1, and 0 for the rest.
using Leg = std::function<void(float side, Tween::Options options)>;

void RunLeg(Node* node, const Leg& leg, const Swing& swing, size_t index, int swingsInLoop) {
  static constexpr std::array SIDES = {1.f, -1.f, 0.f};
  // Everything is captured by copy, because this runs after RunLeg has returned.
  const auto goOn = [=] {
    if (index + 1 < SIDES.size()) return RunLeg(node, leg, swing, index + 1, swingsInLoop);
    swing.OnCompleteAction();
    // With 3 swings per loop the count runs 0, 1, 2, 0, and only a count of 0 waits for the delay.
    // The lower bound of 1 avoids a division by zero.
    if (swing.isLoop) RunLeg(node, leg, swing, 0, (swingsInLoop + 1) % std::max(1, swing.numberOfAnimationsPerLoop));
  };
  leg(SIDES[index], {.time = swing.time * LEG_SHARES[index],
                     .delay = index == 0 && swingsInLoop == 0 ? swing.delay : 0,
                     .ease = Ease::Linear,
                     .onComplete = {node, goOn}});
}

}  // namespace

Vec2 FingerWorldPoint(const Camera& camera, int finger) {
  const auto touch = std::ranges::find(Input::Touches(), finger, &Touch::finger);
  const Vec2 point = camera.ScreenToWorld(touch == Input::Touches().end() ? Input::PointerPosition() : touch->position);
  // A mouse can leave the window, and what it dropped out there could never be reached again.
  const Rect view = GetBounds(camera);
  return {std::clamp(point.x, view.min.x, view.max.x), std::clamp(point.y, view.min.y, view.max.y)};
}

bool IsMultiTouch() { return Input::TouchCount() > 1; }

void PlaySound(const std::string& clipName) { OrvikCore::SoundManager::instance->Play(clipName); }

void ScaleFromPivot(Node& target, float newScale, Vec2 pivot) {
  // The node's local position is measured in its parent's space, so the pivot has to be brought
  // there too.
  if (target.Parent()) pivot = target.Parent()->ToLocal(pivot);
  // The ratio needs the old scale, so the position is set first; that scale must not be zero. With
  // the pivot at 2, the node at 6 and a scale going from 1 to 1.5, the node moves to 8.
  target.SetLocalPosition(pivot + (target.LocalPosition() - pivot) * (newScale / target.LocalScale().y));
  target.SetLocalScale(newScale);
}

void SlideToAnchoredY(Node& node, float y, Tween::Options options) {
  options.isLocal = true;
  // Local and anchored positions differ by a fixed shift. With local y 100 and anchored y 20, a
  // target of 50 becomes local 130.
  Tween::MoveTo(&node, Tween::Y(node.LocalPosition().y - node.AnchoredPosition().y + y), std::move(options));
}

void AnimateRotate(Node& gameObject, float angle, Swing swing) {
  // The upper end is excluded, so this draws 0 or 1 and turns the wiggle round half the time.
  if (GetRandomNumber(0, 2) == 1) angle = -angle;
  const auto leg = [node = &gameObject, rest = gameObject.Rotation(), angle](float side, Tween::Options options) {
    Tween::RotateTo(node, rest + side * angle, std::move(options));
  };
  RunLeg(&gameObject, leg, swing, 0, 0);
}

void AnimateScale(Node& gameObject, float scaleRange, Swing swing) {
  // The rest scale is read once, so repeated pulses do not drift. A range of 0.2 on a scale of 1
  // gives 1.1, 0.9 and 1.
  const auto leg = [node = &gameObject, rest = gameObject.LocalScale(), scaleRange](float side,
                                                                                    Tween::Options options) {
    Tween::ScaleTo(node, rest * (1 + side * scaleRange / 2), std::move(options));
  };
  RunLeg(&gameObject, leg, swing, 0, 0);
}

void Fade(Drawable& picture, bool value, Fading fading) {
  const auto setAlpha = [&picture, color = picture.GetColor()](float alpha) {
    picture.SetColor(color.WithAlpha(alpha));
  };
  const auto goOn = [&picture, value, fading] {
    if (!fading.isLoop || fading.numberOfLoops == 1) return fading.onCompleteAction();
    Fading rest = fading;
    // The count is of single fades: 3 means in, out, in, and the callback comes after the last. A
    // count of 0 stays 0, so that loop never reaches its callback.
    rest.numberOfLoops = std::max(0, fading.numberOfLoops - 1);
    Fade(picture, !value, rest);
  };
  Tween::ValueTo(&picture.GetNode(), value ? fading.minValue : fading.maxValue,
                 value ? fading.maxValue : fading.minValue, {&picture, setAlpha},
                 {.time = fading.time, .delay = fading.delay, .ease = fading.easeType, .onComplete = {&picture, goOn}});
}

void LogMissingResource(const std::type_info& type, const std::string& path) {
  Log::Error("{} for path [{}] is null!", OrvikCore::Utils::FullTypeName(type), path);
}

std::vector<SpritePtr> LoadAllFromResources(const std::string& path) {
  std::vector<SpritePtr> sprites;
  if (const AtlasPtr atlas = Atlas::Load(path)) {
    for (const std::string& name : atlas->Names()) sprites.push_back(atlas->GetSprite(name));
  } else {
    LogMissingResource(typeid(Sprite), path);
  }
  return sprites;
}

}  // namespace GeneralUtils

}  // namespace BackgroundMaker
