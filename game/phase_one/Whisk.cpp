/*
 * Turns drag events into a swinging whisk, a mixing sound and stage events, all driven by one
 * running count.
 */
#include "game/phase_one/Whisk.h"

#include "shell/sound/SoundManager.h"

using OrvikCore::SoundManager;

void Whisk::DisableMixSound() {
  mixSoundEnabled = false;
  SoundManager::instance->Stop(SoundManager::LOOPS_CHANNEL);
}

void Whisk::OnDrag(const Engine::PointerEvent& event) {
  if (!IsInteractable()) return;

  Engine::Node& node = GetNode();
  const float fingerX = node.Parent()->ToLocal(event.position).x;
  // A finger at 300 is held to 250, putting the whisk at 125 with a lean of -12.5 degrees.
  node.SetLocalPosition({std::clamp(fingerX, -FINGER_REACH, FINGER_REACH) * SWING_SHARE, node.LocalPosition().y});
  node.SetLocalRotation(GetWhiperZRotation(GetLocalX()));

  ++OnDragCallsCount;
  // Plays on events 1, 116, 231 and so on.
  if (mixSoundEnabled && OnDragCallsCount % DRAGS_PER_SOUND == 1) {
    SoundManager::instance->Play("Mix To Dough Opt 1", MIX_VOLUME, 1, SoundManager::LOOPS_CHANNEL);
  }
  if (OnDragCallsCount % DRAGS_PER_STAGE == 0) OnChangeMixtureStage();
}
