/*
 * Stores the clip's url and starts a routine that polls CreativeManager for the clip, mutes the
 * game, plays the clip on a new AudioSource and gives the game its sound back after the clip's
 * length. OnDisable gives it back too, for a component that goes before its clip has ended.
 */
#include "library/creative/media/CreativeAudioComponent.h"

#include "engine/audio/AudioSource.h"
#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/utils/Logging.h"
#include "library/creative/CreativeManager.h"
#include "library/scene/LibraryManager.h"
#include "shell/settings/ApplicationHelpers.h"

namespace OrvikCore::Creative {

void CreativeAudioComponent::Init(std::string audioUrl) {
  _audioUrl = std::move(audioUrl);
  StartRoutine(PlayWhenDownloaded());
}

Engine::Routine CreativeAudioComponent::PlayWhenDownloaded() {
  // A queued pop-up opens while the one before it is being destroyed, whose last act is to unmute the game.
  co_await Engine::NextFrame();

  Engine::AudioClipPtr audioClip;
  co_await Engine::Until([&] { return CreativeManager::Instance->TryGetAudioClipFromUrl(_audioUrl, audioClip); });
  // The wait can also end without a clip. Leaving here comes before the mute, so the game keeps
  // its sound.
  if (!audioClip) co_return Utils::SystemLogError("audioClip is null!");

  auto* source = GetNode().Add<Engine::AudioSource>();
  source->SetClip(audioClip);
  Utils::SetGameSoundMute(true);
  source->Play();
  co_await Engine::Seconds(audioClip->Length());
  Library::LibraryManager::RestoreGameSound();
}

void CreativeAudioComponent::OnDisable() {
  if (!LifecycleFlags::IsApplicationQuitting) Library::LibraryManager::RestoreGameSound();
}

}  // namespace OrvikCore::Creative
