/*
 * Finds the colour at a place by a binary search over the stops, which reading leaves sorted.
 * Before the first stop and after the last, the nearest colour holds.
 */
#include "engine/animation/Gradient.h"

namespace Engine {

Color Gradient::Evaluate(float place) const {
  if (_stops.empty()) return Color::WHITE;
  const auto after = std::ranges::upper_bound(_stops, place, {}, &Stop::place);
  if (after == _stops.begin()) return after->color;
  const Stop& before = *(after - 1);
  // Of stops at the same place the last one counts, which makes a hard edge.
  return after == _stops.end() ? before.color
                               : Lerp(before.color, after->color, InverseLerp(before.place, after->place, place));
}

void Gradient::ReadJson(const Json& json, const ReadContext&) {
  using namespace JsonAccess;
  _stops.clear();
  if (IsText(json)) return _stops.push_back({0, ValueOf<Color>(json)});
  const size_t count = ArraySize(json);
  for (size_t i = 0; i < count; ++i) {
    const Json& stop = Element(json, i);
    if (IsText(stop) || ArraySize(stop) != 2) {
      // The place follows from the index: three colours stand at 0, 0.5 and 1.
      _stops.push_back({InverseLerp(0, count - 1, i), ValueOf<Color>(stop)});
    } else {
      _stops.push_back({ValueOf<float>(Element(stop, 0)), ValueOf<Color>(Element(stop, 1))});
    }
  }
  std::ranges::stable_sort(_stops, {}, &Stop::place);
}

}  // namespace Engine
