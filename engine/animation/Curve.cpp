/*
 * Evaluates a cubic curve through keys sorted by time. The factories and the JSON reader all build
 * through the sorting constructor, because the binary search in Evaluate needs that order.
 */
#include "engine/animation/Curve.h"

namespace Engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) { std::ranges::stable_sort(_keys, {}, &Key::time); }

Curve Curve::Constant(float startTime, float endTime, float value) { return Linear(startTime, value, endTime, value); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // Two keys at one time would divide by zero.
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // Finds the first key strictly later than `time`, so the span below is above 0 and the last of
  // several keys at one time wins.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  if (next == _keys.end()) return _keys.back().value;

  const Key &from = next[-1], &to = *next;
  const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
  // A smooth step plus a slope term that vanishes at both keys. From 0 to 10 in one second with
  // both slopes 10, t = 0.25 gives 1.5625 + 0.9375 = 2.5.
  return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
         span * t * rest * (rest * from.outSlope - t * to.inSlope);
}

void Curve::ReadJson(const Json& json, const ReadContext& context) {
  std::vector<std::vector<float>> rows;
  Codec<decltype(rows)>::Read(rows, json, context);
  std::vector<Key> keys;
  for (std::vector<float>& row : rows) {
    if (row.size() != 2 && row.size() != 4) throw FieldError("a key has two or four numbers");
    // Missing slopes become 0.
    row.resize(4);
    keys.push_back({row[0], row[1], row[2], row[3]});
  }
  *this = Curve(std::move(keys));
}

}  // namespace Engine
