#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace OrvikCore::Analytics {

/// Where analytics meets the creatives and the end-session cards, which live above this folder and subscribe here.
struct Promotions final {
  /// Fills the empty "local_info" object of a scene-open event.
  static inline Engine::Event<Engine::Json&> OnFillLocalInfo;
  /// A reply brought creatives for the scene on screen. The text is never empty.
  static inline Engine::Event<const std::string&> OnCreativeData;
  /// A reply came for the session-end screen. The text is empty when it brought no cards.
  static inline Engine::Event<const std::string&> OnEndSessionData;
};

}  // namespace OrvikCore::Analytics
