/*
 * Plays the music that belongs to a scene's name on one audio source. Scene loads and direct calls
 * all end in PlayBackgroundMusicIfNeeded, which decides whether to change the clip.
 */
#include "shell/sound/BackgroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "shell/sound/SoundManager.h"

namespace OrvikCore {

void BackgroundMusic::OnInstanceCreated() {
  _audioSource = GetNode().GetOrAdd<Engine::AudioSource>();
  Engine::Scenes::OnLoaded.Subscribe(this,
                                     [this](Engine::Scene& scene, Engine::LoadMode) { LoadBackgroundMusic(scene); });
}

// An entry that is already there stays: of two for the same scene, the first one added counts.
void BackgroundMusic::AddAudio(const Name_Audio& audios) { _bgMusics.insert(audios.begin(), audios.end()); }

void BackgroundMusic::LoadBackgroundMusic(const Engine::Scene& scene) {
  const auto found = _bgMusics.find(scene.Name());
  if (found == _bgMusics.end()) return;
  const BackgroundMusicConfig& music = found->second;
  PlayBackgroundMusicIfNeeded(music.audioClip, music.volume, music.pitch);
}

void BackgroundMusic::LoadBackgroundMusic(const std::string& clipName, float volume, float pitch) {
  if (const auto clip = SoundManager::instance->FindClip(clipName)) PlayBackgroundMusicIfNeeded(clip, volume, pitch);
}

void BackgroundMusic::PlayBackgroundMusicIfNeeded(const Engine::AudioClipPtr& clip, float volume, float pitch) {
  // The clip alone is compared, so asking for the same clip with another volume or pitch changes
  // nothing.
  if (clip == _audioSource->Clip()) return;
  _audioSource->SetClip(clip);
  _audioSource->SetVolume(volume);
  _audioSource->SetPitch(pitch);
  _audioSource->Play();
}

void BackgroundMusic::SetMute(bool mute) { _audioSource->SetMuted(mute); }

}  // namespace OrvikCore
