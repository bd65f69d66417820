#pragma once

namespace Game {

/// How long one screen of the game takes to slide over another.
inline constexpr float SLIDE_SECONDS = 0.5f;

void SlideToHome();

}  // namespace Game
