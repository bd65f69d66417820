/*
 * Forwards a delayed sound to the given manager, out of line because the header only
 * forward-declares that manager's class.
 */
#include "shell/toolkit/parts/ExtensionFunctions.h"

#include "shell/sound/SoundManager.h"

namespace ExtensionFunctions {

void PlayDelayed(OrvikCore::SoundManager& soundManager, const std::string& clipName, float delay, float volume,
                 float pitch, int channel, bool loop) {
  soundManager.PlayDelayed(clipName, delay, volume, pitch, channel, loop);
}

}  // namespace ExtensionFunctions
