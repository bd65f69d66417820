/*
 * Plays one main clip and a list of one-shots over it, each as a Voice. The setters store a value
 * and pass it on through ConfigureVoices, while Play and PlayOneShot start voices only on an
 * enabled component of an active node. Play replaces the main voice, and one-shots gather in the
 * list until they are swept out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace Engine {

void AudioSource::SetClip(AudioClipPtr clip) {
  // Setting the same clip again leaves it playing.
  if (clip != _clip) _voice.reset();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  ConfigureVoices();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  ConfigureVoices();
}

void AudioSource::SetLoop(bool loops) {
  _loops = loops;
  ConfigureVoices();
}

void AudioSource::SetMuted(bool isMuted) {
  _isMuted = isMuted;
  ConfigureVoices();
}

void AudioSource::Play() {
  _voice.reset();
  if (_clip && CanPlay()) _voice.emplace(_clip, SettingsFor(1, _loops));
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  // Ended one-shots stay in the list until here or Stop(), so IsPlaying() must ask each voice.
  _oneShots.remove_if([](const OneShot& oneShot) { return oneShot.voice.HasEnded(); });
  if (clip && CanPlay()) _oneShots.emplace_back(clip, SettingsFor(volumeScale, false), volumeScale);
}

void AudioSource::Stop() {
  _voice.reset();
  _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  return (_voice && !_voice->HasEnded()) ||
         std::ranges::any_of(_oneShots, [](const OneShot& oneShot) { return !oneShot.voice.HasEnded(); });
}

void AudioSource::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("clip", _clip);
  fields("volume", _volume);
  fields("pitch", _pitch);
  fields("loop", _loops);
  fields("mute", _isMuted);
  fields("playOnEnable", _playsOnEnable);
  fields.Operation("Play", this, &AudioSource::Play);
  fields.Operation("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (_playsOnEnable) Play();
}

// Not IsRunning(): a neighbour's creation step may play a sound before this component has had its own.
bool AudioSource::CanPlay() const { return IsEnabled() && GetNode().IsActive(); }

VoiceSettings AudioSource::SettingsFor(float volumeScale, bool loops) const {
  return {_isMuted ? 0 : _volume * volumeScale, _pitch, loops};
}

void AudioSource::ConfigureVoices() {
  if (_voice) _voice->Configure(SettingsFor(1, _loops));
  // Each one-shot keeps its own scale, so a new source volume does not level them.
  for (OneShot& oneShot : _oneShots) oneShot.voice.Configure(SettingsFor(oneShot.volumeScale, false));
}

}  // namespace Engine
