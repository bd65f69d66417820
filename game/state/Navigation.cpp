/*
 * Sends the player back to the home screen with a slide to the left.
 */
#include "game/state/Navigation.h"

#include "shell/scenes/ScreenLoader.h"

namespace Game {

void SlideToHome() {
  using namespace OrvikCore;
  ScreenLoader::instance->MoveToScene("Home", ScreenTransitionDirection::Left, SLIDE_SECONDS, ScreenTransition::Slide);
}

}  // namespace Game
