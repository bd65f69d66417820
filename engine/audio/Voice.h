#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

class DeviceSource;

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
};

/// One playing of a clip, from construction until its end or its destruction. Its time is the frame clock's, so a run
/// repeats exactly, whatever the device does and whether there is one.
class Voice final {
 public:
  /// Told of every sound that starts. A muted one has a gain of 0.
  static inline std::function<void(const std::string& clipName, const VoiceSettings&)> OnPlay;

  /// Moves every voice on. Called once a frame, before the game's steps.
  static void AdvanceAll(double seconds);

  Voice(const AudioClipPtr& clip, const VoiceSettings& settings);
  Voice(const Voice&) = delete;
  ~Voice();

  /// Clearing `loop` lets the current pass play out.
  void Configure(const VoiceSettings& settings);
  void SetPaused(bool paused);

  bool HasEnded() const { return _hasEnded; }

 private:
  void Advance(double seconds);

  VoiceSettings _settings;
  double _length;
  double _time = 0;
  bool _isPaused = false;
  bool _hasEnded = false;
  std::unique_ptr<DeviceSource> _source;
};

}  // namespace Engine
