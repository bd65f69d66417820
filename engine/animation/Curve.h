#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace Engine {

/// A value over time: cubic between its keys, level before the first and after the last.
/// In JSON a list of [time, value] (level at the key) or [time, value, in slope, out slope].
class Curve final {
 public:
  struct Key {
    float time = 0, value = 0, inSlope = 0, outSlope = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  static Curve Constant(float startTime, float endTime, float value);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// 0 without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return _keys; }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

  void ReadJson(const Json& json, const ReadContext& context);

 private:
  std::vector<Key> _keys;
};

}  // namespace Engine
