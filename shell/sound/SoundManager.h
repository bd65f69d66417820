#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Singleton.h"
#include "shell/sound/AudioConfigs.h"

namespace Engine {
class AudioSource;
}

namespace OrvikCore {

/// Plays sound effects by clip name on numbered channels. A channel is one audio source, made at its first use.
class SoundManager final : public Engine::Singleton<SoundManager> {
 public:
  static constexpr auto& instance = Instance;

  static constexpr int EFFECTS_CHANNEL = 0;
  static constexpr int LOOPS_CHANNEL = 1;
  static constexpr int VOICES_CHANNEL = 2;
  static constexpr int AMBIENCE_CHANNEL = 3;
  static constexpr int HOME_MUSIC_CHANNEL = 4;
  /// Stays audible while the library mutes the game.
  static constexpr int FRAMEWORK_CHANNEL = std::numeric_limits<int>::max();
  /// The click of the framework's buttons.
  static constexpr const char* BUTTON_CLICK = "Library_ButtonClick";

  /// Volume, pitch and loop are the channel's, so they also act on what it still plays. A looped clip replaces the
  /// channel's last one; any other is played over it, at `volume` squared.
  void Play(const std::string& clipName, float volume = 1, float pitch = 1, int channel = EFFECTS_CHANNEL,
            bool loop = false);
  /// It cannot be cancelled.
  void PlayDelayed(const std::string& clipName, float delay, float volume = 1, float pitch = 1,
                   int channel = EFFECTS_CHANNEL, bool loop = false);
  void Stop(int channel);
  bool IsPlaying(int channel) const;
  /// In seconds.
  float GetSoundLength(const std::string& clipName) const;
  /// Acts on the channels that exist now; one first used later is audible.
  void SetMute(bool mute, const std::vector<int>& excludeChannels = {});

  void AddAudioEvents(const Name_AudioEvent& audioEvents);
  /// Plays the next step of each part of an event, and gives those steps. An override counts when it is above 0.
  std::vector<AudioConfig> PlayEvent(const std::string& eventName, int channel = EFFECTS_CHANNEL,
                                     float overrideVolume = 0, float overridePitch = 0, bool randomSteps = false);
  /// The same for one part.
  std::optional<AudioConfig> PlayConfingEvent(const std::string& eventName, int configIndex,
                                              int channel = EFFECTS_CHANNEL, float overrideVolume = 0,
                                              float overridePitch = 0, bool randomStep = false);

  /// None, with a line in the log, for an unknown name.
  Engine::AudioClipPtr FindClip(const std::string& clipName) const;
  const std::map<int, Engine::Ref<Engine::AudioSource>>& AudioSources() const { return _audioSources; }
  const std::map<std::string, Engine::AudioClipPtr>& AudioClips() const { return _audioClips; }

 private:
  void OnInstanceCreated() override;
  void OnFirstFrame() override;
  Engine::AudioSource& SourceOf(int channel);
  const AudioSimultaneousConfigCollection* FindEvent(const std::string& eventName) const;

  std::map<int, Engine::Ref<Engine::AudioSource>> _audioSources;
  std::map<std::string, Engine::AudioClipPtr> _audioClips;
  Name_AudioEvent _soundsEvents;
  /// The next step of each part, by "<event name>_<part index>".
  std::map<std::string, int> _soundEventIndexes;
};

}  // namespace OrvikCore
