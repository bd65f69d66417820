/*
 * Stops leftover loops and voices when the scene starts, and slides on to the next scene when play
 * is tapped.
 */
#include "game/home/HomeController.h"

#include "game/state/Navigation.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/sound/SoundManager.h"

using OrvikCore::SoundManager;

void HomeController::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields.Operation("TapPlay", this, &HomeController::TapPlay);
}

void HomeController::OnFirstFrame() {
  for (const int channel : {SoundManager::LOOPS_CHANNEL, SoundManager::VOICES_CHANNEL}) {
    if (SoundManager::instance->IsPlaying(channel)) SoundManager::instance->Stop(channel);
  }
}

void HomeController::TapPlay() {
  // The target is found by its place, so the carousel must directly follow this scene in the build
  // order.
  OrvikCore::ScreenLoader::instance->MoveToScene(Engine::Scenes::Active().BuildIndex() + 1, Game::SLIDE_SECONDS,
                                                 OrvikCore::ScreenTransition::Slide);
}
