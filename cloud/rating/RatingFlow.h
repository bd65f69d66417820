#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace OrvikCore {

/// The way into the rating flow, which needs the catalogue and so lives above this folder and connects itself here.
struct RatingFlow final {
  /// Opens the rating window, or goes straight to the store while the game is in review.
  static inline std::function<void(bool withParentalGate)> RateApp;
  /// The store's own review flow, or the game's store page.
  static inline std::function<Engine::Routine()> RateAppDirect;
};

}  // namespace OrvikCore
