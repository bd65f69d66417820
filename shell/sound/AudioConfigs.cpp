/*
 * Gives the audio records their keys. Music holds its clip directly, while an effect step names
 * one by id.
 */
#include "shell/sound/AudioConfigs.h"

namespace OrvikCore {

void BackgroundMusicConfig::Describe(Engine::Fields& fields) {
  fields("audioClip", audioClip);
  fields("volume", volume);
  fields("pitch", pitch);
}

void AudioConfig::Describe(Engine::Fields& fields) {
  fields("audioClipId", audioClipId);
  fields("volume", volume);
  fields("pitch", pitch);
}

}  // namespace OrvikCore
