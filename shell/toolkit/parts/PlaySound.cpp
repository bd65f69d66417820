/*
 * Plays through the shared sound manager, with whatever clip name and volume the fields hold at
 * the call.
 */
#include "shell/toolkit/parts/PlaySound.h"

#include "shell/sound/SoundManager.h"

void PlaySound::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("clipName", clipName);
  fields("volume", volume);
  fields.Operation("Play", this, &PlaySound::Play);
}

void PlaySound::Play() { OrvikCore::SoundManager::instance->Play(clipName, volume); }
