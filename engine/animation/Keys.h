#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Fields.h"

namespace Engine {

/// A value over time, level before its first key and after its last. In JSON a list of [time, value] or [time, value,
/// ease], where the ease is that of the way to the key. Numbers, lists of numbers and "#colours" blend; flags and
/// other texts switch at their key.
class Keys final {
 public:
  struct Key {
    float time = 0;
    /// A single number fills the whole vector.
    Vec4 value{0};
    std::string text;
    std::optional<Ease> ease;
  };

  Vec4 ValueAt(float time, Ease defaultEase) const;
  /// The index of the latest key that has been reached, or of the first.
  size_t IndexAt(float time) const;
  const std::vector<Key>& All() const { return _keys; }
  float EndTime() const { return _keys.back().time; }

  /// How many numbers the values have; 0 for flags and texts.
  int Width() const { return _width; }

  void ReadJson(const Json& json, const ReadContext& context);

 private:
  std::vector<Key> _keys;
  int _width = 0;
};

}  // namespace Engine
