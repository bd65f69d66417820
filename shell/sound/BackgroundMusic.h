#pragma once

#include <string>

#include "engine/scene/Scenes.h"
#include "engine/scene/Singleton.h"
#include "shell/sound/AudioConfigs.h"

namespace Engine {
class AudioSource;
}

namespace OrvikCore {

/// Plays one clip of music per scene. A scene that names none, or the same, lets the current one play on.
class BackgroundMusic final : public Engine::Singleton<BackgroundMusic> {
 public:
  static constexpr auto& instance = Instance;

  void AddAudio(const Name_Audio& audios);
  void LoadBackgroundMusic(const Engine::Scene& scene);
  /// Plays one of the sound manager's clips as the music.
  void LoadBackgroundMusic(const std::string& clipName, float volume, float pitch);
  void PlayBackgroundMusicIfNeeded(const Engine::AudioClipPtr& clip, float volume, float pitch);
  void SetMute(bool mute);

 private:
  void OnInstanceCreated() override;

  Engine::Ref<Engine::AudioSource> _audioSource;
  Name_Audio _bgMusics;
};

}  // namespace OrvikCore
