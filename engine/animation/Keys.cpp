/*
 * Reads the keys of a track and gives the value at a time. Reading ensures at least one key and
 * times that never fall, and the lookups count on both. The widest value decides for the whole
 * track whether it blends, as width 0 means that it switches.
 */
#include "engine/animation/Keys.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

/// Gives how many numbers the value has.
int ReadKeyValue(const Json& json, Keys::Key& key) {
  if (json.is_boolean()) {
    // A flag is stored as 0 or 1, but its width of 0 keeps it from blending.
    key.value = Vec4(json.get<bool>());
    return 0;
  }
  if (json.is_number()) {
    key.value = Vec4(json.get<float>());
    return 1;
  }
  if (json.is_array() && json.size() <= Vec4::length()) {
    const int width = static_cast<int>(json.size());
    for (int i = 0; i < width; ++i) key.value[i] = ValueOf<float>(json[i]);
    return width;
  }
  key.text = ValueOf<std::string>(json);
  // A colour keeps its text as well as its four numbers.
  if (!key.text.starts_with('#')) return 0;
  const auto color = ValueOf<Color>(json);
  key.value = {color.r, color.g, color.b, color.a};
  return Vec4::length();
}

}  // namespace

Vec4 Keys::ValueAt(float time, Ease defaultEase) const {
  const size_t index = IndexAt(time);
  const Key& from = _keys[index];
  // Two keys at one time make a jump: IndexAt picks the later one, so the key after it lies
  // strictly ahead.
  if (_width == 0 || time <= from.time || index + 1 == _keys.size()) return from.value;
  const Key& to = _keys[index + 1];
  // Unclamped, so that eases such as Back can overshoot the key.
  return LerpUnclamped(from.value, to.value,
                       Eased(to.ease.value_or(defaultEase), InverseLerp(from.time, to.time, time)));
}

size_t Keys::IndexAt(float time) const {
  const auto reached = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
  // Before the first key nothing is reached, and index 0 stands in.
  return reached > 0 ? reached - 1 : 0;
}

void Keys::ReadJson(const Json& json, const ReadContext& context) {
  *this = {};
  if (!json.is_array() || json.empty()) throw FieldError("a track is a list of keys");
  for (const Json& entry : json) {
    if (!entry.is_array() || entry.size() < 2 || entry.size() > 3)
      throw FieldError("a key is [time, value] or [time, value, ease]");
    Key key{.time = ValueOf<float>(entry[0])};
    if (!_keys.empty() && key.time < EndTime()) throw FieldError("the keys are not in order of time");
    _width = std::max(_width, ReadKeyValue(entry[1], key));
    if (entry.size() == 3) Codec<Ease>::Read(key.ease.emplace(), entry[2], context);
    _keys.push_back(std::move(key));
  }
}

}  // namespace Engine
