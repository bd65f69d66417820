/*
 * Runs timed changes of nodes, and of plain values. The functions for callers put a Run on a
 * shared list, and those that start from a given value also set it at once. Advance then does the
 * work for each frame: it counts the time, starts the runs whose delay is over, steps the started
 * ones and drops those that are over or have lost their node. A run calls its `begin` when it
 * starts and not when it is added, so it sets out from what the node has by then.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Drawable.h"

namespace Engine::Tween {
namespace {

// The order matters: IsSwing takes everything from PunchPosition to Shake as a swing.
enum class Kind { Move, Scale, Rotate, Color, PunchPosition, PunchScale, PunchRotation, Shake, Value };

/// What a started tween does: `apply` takes the eased share of a way that is `distance` long.
struct Motion {
  float distance = 0;
  std::function<void(float)> apply;
};

struct Run {
  Ref<Node> node;
  Kind kind;
  Options options;
  std::function<Motion()> begin;

  // Empty until Start fills it from `begin`.
  Motion motion;
  double elapsed = 0;
  bool isStarted = false, isReversed = false, isOver = false;
};

// Makes up for rounding in the sum of frame times: at 0.499995 seconds a pass of 0.5 is over,
// instead of taking one more frame.
constexpr double TIME_TOLERANCE = 1e-5;

// Held by pointer, because a callback may add a tween while Advance holds a reference to a run,
// and the vector may then move its elements.
std::vector<std::unique_ptr<Run>> runs;

bool IsLive(const Run& run) { return !run.isOver && run.node; }
bool IsSwing(Kind kind) { return kind >= Kind::PunchPosition && kind <= Kind::Shake; }

void Add(Node* node, Kind kind, Options options, std::function<Motion()> begin) {
  if (node) runs.push_back(std::make_unique<Run>(Run{node, kind, std::move(options), std::move(begin)}));
}

// Ends any started run of the same kind on the same node, so that two do not fight over one value.
// Runs that still wait for their delay are left alone, and runs of kind Value never replace each
// other.
void Start(Run& run) {
  for (const auto& other : runs) {
    if (run.kind == Kind::Value || other->kind != run.kind || other->node != run.node) continue;
    if (!other->isStarted || other->isOver) continue;
    other->isOver = true;
    if (IsSwing(other->kind)) other->motion.apply(1);  // Or quick punches would push the node away bit by bit.
  }
  run.isStarted = true;
  // The time beyond the delay counts towards the motion: with a delay of 0.5 and 0.51 seconds
  // elapsed, it starts at 0.01.
  run.elapsed -= run.options.delay;
  run.motion = run.begin();
  // A speed overrides the time: a way of 300 at a speed of 600 takes 0.5 seconds.
  if (run.options.speed > 0) run.options.time = run.motion.distance / run.options.speed;
}

void Step(Run& run) {
  const Options& options = run.options;
  // With a time of 0 this is true at the first step, so the division below is never by 0.
  const bool isPassOver = run.elapsed + TIME_TOLERANCE >= options.time;
  const float share = Eased(options.ease, isPassOver ? 1 : static_cast<float>(run.elapsed / options.time));
  run.motion.apply(run.isReversed ? 1 - share : share);
  options.onUpdate();
  // `onUpdate` may have stopped this run, in which case `onComplete` is not called.
  if (!isPassOver || run.isOver) return;

  // The state is settled before `onComplete`, so a callback that counts the node's tweens no
  // longer finds a finished one. A looping run calls it after each pass, and a ping-pong after
  // each way.
  run.isOver = options.loop == Loop::None;
  run.isReversed = options.loop == Loop::PingPong && !run.isReversed;
  run.elapsed = 0;
  options.onComplete();
}

// An axis that is not given keeps the value of `rest`.
Vec2 Completed(const Axes& axes, Vec2 rest) { return {axes.x.value_or(rest.x), axes.y.value_or(rest.y)}; }

/// The same axes, with the values that `current` has on them.
Axes Sampled(const Axes& axes, Vec2 current) {
  return {axes.x ? std::optional(current.x) : std::nullopt, axes.y ? std::optional(current.y) : std::nullopt};
}

template <class Value, class Set>
Motion Between(Value from, Value to, float distance, Set set) {
  // At a share of 1 it sets `to` itself, free of rounding. The blend is unclamped, so an ease may
  // overshoot the ends.
  return {distance, [=](float share) { set(share == 1 ? to : LerpUnclamped(from, to, share)); }};
}

/// A motion that adds to the value instead of setting it, so that it goes together with whatever else moves the node.
template <class Offset, class Shift>
Motion Adding(float distance, Offset offsetAt, Shift shift) {
  // `applied` remembers the offset that is in the value now, and each step adds only the
  // difference. On a way of 100, shares of 0.25 and 0.6 add 25 and then 35.
  return {distance, [=, applied = decltype(offsetAt(0.f))(0)](float share) mutable {
            const auto offset = offsetAt(share);
            shift(offset - std::exchange(applied, offset));
          }};
}

Vec2 PositionOf(const Node& node, bool isLocal) { return isLocal ? node.LocalPosition() : node.Position(); }
void Place(Node& node, bool isLocal, Vec2 position) {
  isLocal ? node.SetLocalPosition(position) : node.SetPosition(position);
}

// A sine that swings to and fro every 0.3 of the way, while its height halves with each tenth. Its
// first peak, at 0.075, is about 0.59. From 1 on it is exactly 0, so the last step takes out
// whatever offset is left.
float Punch(float t) {
  constexpr float PERIOD = 0.3f;
  return t >= 1 ? 0 : std::exp2(-10 * t) * std::sin(t * 2 * PI / PERIOD);
}

template <class Offset, class Shift>
void AddSwing(Node* node, Kind kind, Options options, Offset offsetAt, Shift shift) {
  // The offsets bring their own fading, so the caller's ease is replaced.
  options.ease = Ease::Linear;
  Add(node, kind, std::move(options), [=] { return Adding(0, offsetAt, shift); });
}

/// Starts a colour tween on the node, which carries the callbacks, and one on each node under it that shows something.
void AddColor(Node* node, Options options, bool isFrom, const std::function<Color(Color)>& change) {
  if (!node) return;
  const Ref<Drawable> drawable = node->Get<Drawable>();
  const Color original = drawable ? drawable->GetColor() : Color();
  // Shows the starting colour at once, even if the tween itself has a delay; `original` becomes
  // its goal.
  if (drawable && isFrom) drawable->SetColor(change(original));
  // Added even on a node without a drawable, because this run carries the callbacks.
  Add(node, Kind::Color, options, [=] {
    const Color from = drawable ? drawable->GetColor() : original, to = isFrom ? original : change(from);
    return Motion{1, [=](float share) {
                    if (drawable) drawable->SetColor(Lerp(from, to, share));
                  }};
  });

  // Cleared before the children are added, or the callbacks would be called once for each node.
  options.onUpdate = options.onComplete = {};
  for (Node* child : node->Children()) {
    if (child->IsActiveSelf() && child->GetInChildren<Drawable>()) AddColor(child, options, isFrom, change);
  }
}

}  // namespace

void MoveTo(Node* node, Axes position, Options options) {
  const bool isLocal = options.isLocal;
  // The lambdas may hold a plain pointer to the node, because they are called only while the run's
  // Ref finds it alive.
  Add(node, Kind::Move, std::move(options), [=] {
    const Vec2 from = PositionOf(*node, isLocal), to = Completed(position, from);
    return Between(from, to, Distance(from, to), [=](Vec2 value) { Place(*node, isLocal, value); });
  });
}

// With its home at (100, 50) and only x given as 0, the node jumps to (0, 50) at once and then
// moves back to x = 100.
void MoveFrom(Node* node, Axes position, Options options) {
  if (!node) return;
  const Vec2 home = PositionOf(*node, options.isLocal);
  Place(*node, options.isLocal, Completed(position, home));
  MoveTo(node, Sampled(position, home), std::move(options));
}

void MoveBy(Node* node, Vec2 offset, Options options) {
  const bool isLocal = options.isLocal;
  Add(node, Kind::Move, std::move(options), [=] {
    // The offset is along the node's own axes, as they stand when the tween starts: on a node
    // turned by 90 degrees, (10, 0) leads to (0, 10).
    const Vec2 way = Rotated(offset, isLocal ? node->LocalRotation() : node->Rotation());
    return Adding(
        Length(way), [way](float share) { return way * share; },
        [=](Vec2 step) { Place(*node, isLocal, PositionOf(*node, isLocal) + step); });
  });
}

void ScaleTo(Node* node, Axes scale, Options options) {
  Add(node, Kind::Scale, std::move(options), [=] {
    const Vec2 from = node->LocalScale(), to = Completed(scale, from);
    return Between(from, to, Distance(from, to), [node](Vec2 value) { node->SetLocalScale(value); });
  });
}

void ScaleFrom(Node* node, Axes scale, Options options) {
  if (!node) return;
  const Vec2 own = node->LocalScale();
  node->SetLocalScale(Completed(scale, own));
  ScaleTo(node, Sampled(scale, own), std::move(options));
}

void RotateTo(Node* node, float degrees, Options options) {
  const bool isLocal = options.isLocal;
  Add(node, Kind::Rotate, std::move(options), [=] {
    // Takes the shorter way round. From 350 to 10 degrees the turn is 20, so the value runs from
    // -10 to 10.
    const float turn = DeltaAngle(isLocal ? node->LocalRotation() : node->Rotation(), degrees);
    return Between(degrees - turn, degrees, std::abs(turn),
                   [=](float value) { isLocal ? node->SetLocalRotation(value) : node->SetRotation(value); });
  });
}

void RotateBy(Node* node, float degrees, Options options) {
  Add(node, Kind::Rotate, std::move(options), [=] {
    // Does not go the shorter way: 720 degrees make two full turns. It works on the local
    // rotation, whatever `isLocal` says.
    const float from = node->LocalRotation();
    return Between(from, from + degrees, std::abs(degrees), [node](float value) { node->SetLocalRotation(value); });
  });
}

void ColorTo(Node* node, Color color, Options options) {
  AddColor(node, std::move(options), false, [color](Color) { return color; });
}

void ColorFrom(Node* node, Color color, Options options) {
  AddColor(node, std::move(options), true, [color](Color) { return color; });
}

// Each drawable keeps its own red, green and blue; only its alpha goes to the goal.
void FadeTo(Node* node, float alpha, Options options) {
  AddColor(node, std::move(options), false, [alpha](Color color) { return color.WithAlpha(alpha); });
}

void FadeFrom(Node* node, float alpha, Options options) {
  AddColor(node, std::move(options), true, [alpha](Color color) { return color.WithAlpha(alpha); });
}

void PunchPosition(Node* node, Vec2 amount, Options options) {
  if (!node) return;
  // The direction is taken once, or a node that turns meanwhile would not come back to its place.
  const Vec2 swing = Rotated(amount, node->Rotation());
  AddSwing(
      node, Kind::PunchPosition, std::move(options), [swing](float t) { return swing * Punch(t); },
      [node](Vec2 step) { node->SetPosition(node->Position() + step); });
}

void PunchScale(Node* node, Vec2 amount, Options options) {
  AddSwing(
      node, Kind::PunchScale, std::move(options), [amount](float t) { return amount * Punch(t); },
      [node](Vec2 step) { node->SetLocalScale(node->LocalScale() + step); });
}

void PunchRotation(Node* node, float degrees, Options options) {
  AddSwing(
      node, Kind::PunchRotation, std::move(options), [degrees](float t) { return degrees * Punch(t); },
      [node](float step) { node->SetLocalRotation(node->LocalRotation() + step); });
}

// Draws a new random offset at each step, and Adding takes the one before out again. The factor 1
// - t lets the shaking die down and is 0 at the end, which brings the node back.
void ShakePosition(Node* node, Vec2 amount, Options options) {
  const bool isLocal = options.isLocal;
  AddSwing(
      node, Kind::Shake, std::move(options),
      [amount](float t) { return amount * (1 - t) * Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)}; },
      [=](Vec2 step) { Place(*node, isLocal, PositionOf(*node, isLocal) + step); });
}

void ValueTo(Node* node, float from, float to, Callback<float> onValue, Options options) {
  Add(node, Kind::Value, std::move(options), [=] { return Between(from, to, std::abs(to - from), onValue); });
}

// Only marks the runs, so it may be called from a callback while Advance walks the list. The
// values stay as they are, and `onComplete` is not called.
void Stop(const Node* node, bool includeChildren) {
  for (const auto& run : runs) {
    if (IsLive(*run) && (includeChildren ? run->node->IsWithin(node) : run->node == node)) run->isOver = true;
  }
}

int Count(const Node* node) {
  return static_cast<int>(
      std::ranges::count_if(runs, [node](const auto& run) { return IsLive(*run) && run->node == node; }));
}

void Advance() {
  // All that are due start before any steps, so that a replaced tween takes no last step. Those that callbacks add
  // wait for the next frame.
  const size_t count = runs.size();
  // The runs of an inactive node pause: neither their delay nor their motion goes on until it is
  // active again.
  const auto isAwake = [](const Run& run) { return IsLive(run) && run.node->IsActive(); };
  for (size_t i = 0; i < count; ++i) {
    Run& run = *runs[i];
    if (!isAwake(run)) continue;
    run.elapsed += Time::Delta();
    if (!run.isStarted && run.elapsed + TIME_TOLERANCE >= run.options.delay) Start(run);
  }
  for (size_t i = 0; i < count; ++i) {
    Run& run = *runs[i];
    if (!isAwake(run) || !run.isStarted) continue;
    bool hasStepped = false;
    Log::Guarded([&] {
      Step(run);
      hasStepped = true;
    });
    // When a step throws, the flag stays false and the run ends, or it could fail again in every
    // frame.
    if (!hasStepped) run.isOver = true;
  }
  // Runs are removed only after both loops, because until then the indices below `count` must
  // hold.
  std::erase_if(runs, [](const auto& run) { return !IsLive(*run); });
}

size_t TotalCount() {
  return std::ranges::count_if(runs, [](const auto& run) { return IsLive(*run); });
}

}  // namespace Engine::Tween
