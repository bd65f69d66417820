#pragma once

#include <string>

#include "engine/render/Image.h"

namespace OrvikCore {
class SoundManager;
}

namespace ExtensionFunctions {

/// Gives the image's node the pivot that its sprite was drawn with.
inline void SetNativePivot(Engine::Image& image) {
  if (image.GetSprite()) image.GetNode().SetPivot(image.GetSprite()->pivot);
}

void PlayDelayed(OrvikCore::SoundManager& soundManager, const std::string& clipName, float delay, float volume,
                 float pitch, int channel, bool loop);

}  // namespace ExtensionFunctions
