#pragma once

#include <optional>

#include "engine/animation/Ease.h"
#include "engine/scene/Node.h"

/// Animates a node from code:
///
///     Tween::MoveTo(whisk, Tween::Y(-85), {.ease = Ease::OutBounce, .isLocal = true, .onComplete = {this,
///     &Bowl::Mix}});
///
/// A tween reads its start value when its delay ends, and then replaces a running one of its kind (move, scale,
/// rotation, colour, or the same punch) on that node; value tweens run side by side. It rests while its node is
/// inactive, and dies with it without completing. With no node, nothing happens.
namespace Engine::Tween {

enum class Loop { None, Restart, PingPong };

struct Options {
  float time = 1;
  /// Units or degrees a second. When set, it replaces the time.
  float speed = 0;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  /// Positions and angles are in the parent's space instead of the world's.
  bool isLocal = false;
  Loop loop = Loop::None;
  Callback<> onUpdate;
  /// After the last step; for a looping tween, after each pass.
  Callback<> onComplete;
};

/// A target for both axes or, through `X` and `Y`, for one; the other keeps the value it has when the tween starts.
struct Axes {
  Axes(Vec2 both) : x(both.x), y(both.y) {}
  Axes(std::optional<float> x, std::optional<float> y) : x(x), y(y) {}

  std::optional<float> x, y;
};
inline Axes X(float x) { return {x, std::nullopt}; }
inline Axes Y(float y) { return {std::nullopt, y}; }

void MoveTo(Node* node, Axes position, Options options = {});
/// From-tweens jump to the given value at once, and animate back to where the node was.
void MoveFrom(Node* node, Axes position, Options options = {});
/// Along the node's own turned axes, in world units.
void MoveBy(Node* node, Vec2 offset, Options options = {});
void ScaleTo(Node* node, Axes scale, Options options = {});
void ScaleFrom(Node* node, Axes scale, Options options = {});
/// The shorter way round.
void RotateTo(Node* node, float degrees, Options options = {});
void RotateBy(Node* node, float degrees, Options options = {});

/// The colour of the node's drawable and, each on its own, of those under it.
void ColorTo(Node* node, Color color, Options options = {});
void ColorFrom(Node* node, Color color, Options options = {});
/// The same for the alpha alone.
void FadeTo(Node* node, float alpha, Options options = {});
void FadeFrom(Node* node, float alpha, Options options = {});

/// Punches swing out by the amount and die down to where they began. They take no ease.
void PunchPosition(Node* node, Vec2 amount, Options options = {});
void PunchScale(Node* node, Vec2 amount, Options options = {});
void PunchRotation(Node* node, float degrees, Options options = {});
/// Jumps about at random within the amount, less and less.
void ShakePosition(Node* node, Vec2 amount, Options options = {});

void ValueTo(Node* node, float from, float to, Callback<float> onValue, Options options = {});

/// Ends the node's tweens, waiting ones too, where they are and without completing.
void Stop(const Node* node, bool includeChildren = false);
/// How many tweens run or wait on the node.
int Count(const Node* node);

// For the frame loop.

void Advance();
size_t TotalCount();

}  // namespace Engine::Tween
