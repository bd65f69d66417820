#pragma once

#include <string>

#include "engine/core/Event.h"

namespace OrvikCore {

/// Announces, by name, the framework scenes that open over the game.
struct GlobalEvents final {
  static inline Engine::Event<const std::string&> OnCoreSceneOpen;
  static inline Engine::Event<const std::string&> OnCoreSceneClose;
};

}  // namespace OrvikCore
