#pragma once

#include <map>

#include "engine/scene/Component.h"

/// Marks a node in a scene; it does nothing.
class RendererSortingPanel final : public Engine::Component {};

/// Offsets by index, as a field of a scene's component. In JSON: { "0": [12, -4], "3": [0, 20] }.
struct Index_Offset final {
  std::map<int, Engine::Vec2> offsets;

  void ReadJson(const Engine::Json& json, const Engine::ReadContext& context);
};
