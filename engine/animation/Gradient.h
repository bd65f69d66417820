#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace Engine {

/// Colours blended from 0 to 1; white without any. In JSON one colour, a list of evenly spaced colours, or a list of
/// [place, colour].
class Gradient final {
 public:
  Color Evaluate(float place) const;

  void ReadJson(const Json& json, const ReadContext& context);

 private:
  struct Stop {
    float place;
    Color color;
  };

  std::vector<Stop> _stops;
};

}  // namespace Engine
