/*
 * Moves the held pin up and down with the pointer, and feeds its measured speed to the animator
 * and the rolling sound.
 */
#include "game/phase_two/dough/Roller.h"

#include "game/phase_two/Kitchen.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using OrvikCore::SoundManager;

void Roller::Describe(Fields& fields) {
  StrokeTool::Describe(fields);
  fields("anim", anim);
  fields("screen", screen);
}

void Roller::OnUpdate() {
  if (!IsPressed()) return;
  const float y = Kitchen::PointerBeside(GetNode()).y;
  // On a screen 1000 high the pin rolls between -325 and 325. Beyond that it stays put with speed
  // 0.
  if (std::abs(y) > screen->Size().y * BAND / 2) return Rest();
  StrokeTo({GetNode().LocalPosition().x, y});
}

void Roller::OnSpeedMeasured() {
  anim->SetBool("Mirror", DrugSpeed() > 0);
  anim->SetFloat("Speed", std::abs(DrugSpeed()));
  // Starting only on a free channel keeps the loop from restarting at each measurement.
  if (DrugSpeed() != 0 && !SoundManager::instance->IsPlaying(SoundManager::LOOPS_CHANNEL)) {
    SoundManager::instance->Play("Flatten Dough Loop", 1, 1, SoundManager::LOOPS_CHANNEL);
  }
}
