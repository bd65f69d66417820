#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace OrvikCore::Creative {

/// Plays a creative's sound once, as soon as the manager has it, and keeps the game silent meanwhile.
class CreativeAudioComponent final : public Engine::Component {
 public:
  void Init(std::string audioUrl);

 private:
  void OnDisable() override;
  Engine::Routine PlayWhenDownloaded();

  std::string _audioUrl;
};

}  // namespace OrvikCore::Creative
