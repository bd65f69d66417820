/*
 * Gives tests a stage whose nodes can carry a component with chosen notes, and a matcher that
 * compares positions with a tolerance.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Registry.h"
#include "tests/engine/world/Probe.h"
#include "tests/support/Stage.h"

namespace Testing {

/// A stage of 800 x 600 on which probes can be placed.
class WorldTest : public testing::Test, public Stage {
 protected:
  WorldTest() { Engine::Registry::Add<Probe>(); }

  // Both texts go into the JSON unescaped, so a quote inside either would break it.
  Probe& MakeProbe(const std::string& name, const std::string& notes = "", Engine::Node* parent = nullptr) {
    const auto json = fmt::format(R"({{"name": "{}", "components": {{"Probe": {{"notes": "{}"}}}}}})", name, notes);
    return *Make(json, parent)->Get<Probe>();
  }
};

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  // The distance must stay below 0.01, so (3, 4.005) is near (3, 4), but (3, 4.02) is not.
  return Engine::Distance(arg, Engine::Vec2(x, y)) < 0.01f;
}

}  // namespace Testing
