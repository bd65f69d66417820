#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"

namespace OrvikCore {

struct BackgroundMusicConfig final {
  void Describe(Engine::Fields& fields);

  Engine::AudioClipPtr audioClip;
  float volume = 1;
  float pitch = 1;
};

/// One step of an audio event.
struct AudioConfig final {
  void Describe(Engine::Fields& fields);

  std::string audioClipId;
  float volume = 1;
  float pitch = 1;
};

/// One part of an audio event. Each time the event plays, one of its steps is heard.
struct AudioStepConfigCollection final {
  void Describe(Engine::Fields& fields) { fields("stepConfigs", stepConfigs); }

  std::vector<AudioConfig> stepConfigs;
};

/// An audio event: parts that play together.
struct AudioSimultaneousConfigCollection final {
  void Describe(Engine::Fields& fields) { fields("simultaneousConfigs", simultaneousConfigs); }

  std::vector<AudioStepConfigCollection> simultaneousConfigs;
};

/// Music by scene name.
using Name_Audio = std::map<std::string, BackgroundMusicConfig>;
/// Audio events by name.
using Name_AudioEvent = std::map<std::string, AudioSimultaneousConfigCollection>;

}  // namespace OrvikCore
