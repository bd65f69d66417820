/*
 * Switches between two sound channels as scenes load, silencing one before the other starts.
 * Scenes not named in the handler change nothing, so the current sound carries on through them.
 * The tune is played with the loop flag, while the ambience is a routine that picks a new clip
 * each time.
 */
#include "game/state/RandomBGMusicManager.h"

#include "engine/core/Random.h"
#include "shell/sound/SoundManager.h"

using OrvikCore::SoundManager;

namespace {

constexpr float VOLUME = 0.2f;
constexpr int AMBIENCE_CLIPS = 2;
/// The next clip starts this much early, so that no gap is heard.
constexpr float OVERLAP_SECONDS = 0.02f;

}  // namespace

void RandomBGMusicManager::OnInstanceCreated() {
  Engine::Scenes::OnLoaded.Subscribe(this, &RandomBGMusicManager::OnSceneLoaded);
}

void RandomBGMusicManager::OnSceneLoaded(Engine::Scene& scene, Engine::LoadMode) {
  if (scene.Name() == "Home") SwitchToHomeLoop();
  if (scene.Name() == "PreparationPhaseOne" || scene.Name() == "BackgroundMaker") SwitchToAmbience();
}

void RandomBGMusicManager::SwitchToHomeLoop() {
  SoundManager& sound = *SoundManager::instance;
  // The routine is stopped as well as the channel, or it would start another clip over the home
  // tune.
  _ambience.Stop();
  if (sound.IsPlaying(SoundManager::AMBIENCE_CHANNEL)) sound.Stop(SoundManager::AMBIENCE_CHANNEL);
  if (sound.IsPlaying(SoundManager::HOME_MUSIC_CHANNEL)) return;
  sound.Play("Pizza Home Screen Loop", VOLUME, 1, SoundManager::HOME_MUSIC_CHANNEL, true);
}

void RandomBGMusicManager::SwitchToAmbience() {
  SoundManager& sound = *SoundManager::instance;
  if (sound.IsPlaying(SoundManager::HOME_MUSIC_CHANNEL)) sound.Stop(SoundManager::HOME_MUSIC_CHANNEL);
  // Going from cooking to decorating keeps the running routine, so two never overlap.
  if (!_ambience.IsRunning()) _ambience = StartRoutine(PlayAmbience());
}

Engine::Routine RandomBGMusicManager::PlayAmbience() {
  while (true) {
    bgMusicKey = fmt::format("Restaurant FX {}", Engine::Random::Range(1, AMBIENCE_CLIPS + 1));
    SoundManager::instance->Play(bgMusicKey, VOLUME, 1, SoundManager::AMBIENCE_CHANNEL);
    const float length = SoundManager::instance->GetSoundLength(bgMusicKey);
    // Without a length there is nothing to wait for, and the loop would spin. The routine ends,
    // and the next switch to the ambience starts it afresh.
    if (length <= 0) co_return;
    co_await Engine::Seconds(length - OVERLAP_SECONDS);
  }
}
