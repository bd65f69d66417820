#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace Engine {
namespace {

constexpr float MIN_PITCH = 0.01f;

struct Voices {
  std::vector<Voice*> all;
  // The device runs a little behind the frame clock. These have ended for the game and are left to ring out.
  std::vector<std::unique_ptr<DeviceSource>> ringingOut;
};

/// Never destroyed, because voices that statics own may go after it.
Voices& Live() {
  static Voices& voices = *new Voices;
  return voices;
}

VoiceSettings Clamped(const VoiceSettings& settings) {
  return {std::clamp(settings.gain, 0.f, 1.f), std::max(settings.pitch, MIN_PITCH), settings.loop};
}

}  // namespace

void Voice::AdvanceAll(double seconds) {
  for (Voice* voice : Live().all) voice->Advance(seconds);
  std::erase_if(Live().ringingOut, [](const auto& source) { return !source->IsPlaying(); });
}

Voice::Voice(const AudioClipPtr& clip, const VoiceSettings& settings)
    : _settings(Clamped(settings)), _length(clip->Length()) {
  if (OnPlay) OnPlay(clip->Name(), _settings);
  if (auto buffer = AudioDevice::IsOpen() ? clip->Buffer() : nullptr) {
    _source = std::make_unique<DeviceSource>(std::move(buffer));
    _source->Configure(_settings.gain, _settings.pitch, _settings.loop);
    _source->Play();
  }
  Live().all.push_back(this);
}

Voice::~Voice() { std::erase(Live().all, this); }

void Voice::Configure(const VoiceSettings& settings) {
  _settings = Clamped(settings);
  if (_source) _source->Configure(_settings.gain, _settings.pitch, _settings.loop);
}

void Voice::SetPaused(bool paused) {
  if (paused == _isPaused) return;
  _isPaused = paused;
  // Playing a source that has already run out would start it again.
  if (_source && paused && !_source->IsPlaying()) _source.reset();
  if (_source) paused ? _source->Pause() : _source->Play();
}

void Voice::Advance(double seconds) {
  if (_isPaused || _hasEnded) return;
  _time += seconds * _settings.pitch;
  if (_time < _length) return;
  if (_settings.loop && _length > 0) {
    _time = std::fmod(_time, _length);
    return;
  }
  _hasEnded = true;
  if (_source) Live().ringingOut.push_back(std::move(_source));
}

}  // namespace Engine
