#pragma once

#include <list>
#include <optional>

#include "engine/audio/Voice.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it. Volume, pitch and mute act on all that it is playing; disabling
/// it stops them. Fields: "clip", "volume", "pitch", "loop", "mute", "playOnEnable". Operations: "Play", "Stop".
class AudioSource final : public Component {
 public:
  const AudioClipPtr& Clip() const { return _clip; }
  /// Stops the previous clip.
  void SetClip(AudioClipPtr clip);

  float Volume() const { return _volume; }
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loops() const { return _loops; }
  /// Clearing it lets the current pass play out. One-shots never loop.
  void SetLoop(bool loops);
  bool IsMuted() const { return _isMuted; }
  void SetMuted(bool isMuted);

  /// Starts the clip from its beginning.
  void Play();
  /// Plays at `volumeScale` times the source's volume.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
  /// Stops the one-shots too.
  void Stop();
  /// The clip or a one-shot.
  bool IsPlaying() const;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { ConfigureVoices(); }

 private:
  struct OneShot {
    OneShot(const AudioClipPtr& clip, const VoiceSettings& settings, float scale)
        : voice(clip, settings), volumeScale(scale) {}

    Voice voice;
    float volumeScale;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  bool CanPlay() const;
  VoiceSettings SettingsFor(float volumeScale, bool loops) const;
  void ConfigureVoices();

  AudioClipPtr _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loops = false;
  bool _isMuted = false;
  bool _playsOnEnable = false;
  std::optional<Voice> _voice;
  std::list<OneShot> _oneShots;
};

}  // namespace Engine
