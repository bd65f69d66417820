/*
 * Finds clips by name and plays them on audio sources kept by channel number. The clips are loaded
 * at the first frame, so a lookup before then fails and is logged. Audio events are a layer above:
 * PlayEvent goes through an event's parts, and PlayConfingEvent picks the step of one part, hands
 * it to Play and moves that part's stored index on.
 */
#include "shell/sound/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Timers.h"

namespace OrvikCore {
namespace {

// The order matters: the first clip stored under a name stays, so one in the first folder hides
// its namesake in the second.
constexpr const char* CLIP_FOLDERS[] = {"OrvikCore/Sound", "Sound"};

// Steps wrap round: of 3 steps, step 2 leads to (2 + 1) % 3 = 0. With 2 steps there is only one
// other to go to, so chance is not asked. The count must be above 0, which the caller ensures by
// turning away empty lists.
int NextStep(int step, int count, bool isRandom) {
  // Any distance but a whole round leads to another step.
  const int distance = isRandom && count > 2 ? Engine::Random::Range(1, count) : 1;
  return (step + distance) % count;
}

}  // namespace

void SoundManager::OnInstanceCreated() { _audioSources[EFFECTS_CHANNEL] = GetNode().GetOrAdd<Engine::AudioSource>(); }

void SoundManager::OnFirstFrame() {
  for (const char* folder : CLIP_FOLDERS) {
    for (const auto& clip : Engine::AudioClip::LoadAll(folder)) _audioClips.emplace(clip->Name(), clip);
  }
}

Engine::AudioClipPtr SoundManager::FindClip(const std::string& clipName) const {
  if (const auto found = _audioClips.find(clipName); found != _audioClips.end()) return found->second;
  Utils::SystemLogError("The clipName [{}] was not found!", clipName);
  return nullptr;
}

// The lookup adds an empty entry for a new channel, and it is filled at once, because SetMute and
// Stop use the sources in the map without a null test.
Engine::AudioSource& SoundManager::SourceOf(int channel) {
  auto& source = _audioSources[channel];
  if (!source) source = GetNode().Add<Engine::AudioSource>();
  return *source;
}

void SoundManager::Play(const std::string& clipName, float volume, float pitch, int channel, bool loop) {
  const auto clip = FindClip(clipName);
  if (!clip) return;

  Engine::AudioSource& source = SourceOf(channel);
  source.SetVolume(volume);
  source.SetPitch(pitch);
  source.SetLoop(loop);
  if (loop) {
    source.SetClip(clip);
    source.Play();
  } else {
    source.PlayOneShot(clip, volume);
  }
}

void SoundManager::PlayDelayed(const std::string& clipName, float delay, float volume, float pitch, int channel,
                               bool loop) {
  // The arguments are captured by value, since the caller's clip name may be gone when the timer
  // fires. The clip is looked up only then.
  Utils::SetTimer(this, delay, [=, this] { Play(clipName, volume, pitch, channel, loop); });
}

void SoundManager::Stop(int channel) {
  if (LifecycleFlags::IsApplicationQuitting) return;
  const auto found = _audioSources.find(channel);
  if (found == _audioSources.end()) {
    Utils::SystemLogError("The channel [{}] does not exist!", channel);
    return;
  }
  found->second->Stop();
}

bool SoundManager::IsPlaying(int channel) const {
  const auto found = _audioSources.find(channel);
  return !LifecycleFlags::IsApplicationQuitting && found != _audioSources.end() && found->second->IsPlaying();
}

float SoundManager::GetSoundLength(const std::string& clipName) const {
  const auto clip = FindClip(clipName);
  return clip ? clip->Length() : 0;
}

void SoundManager::SetMute(bool mute, const std::vector<int>& excludeChannels) {
  for (const auto& [channel, source] : _audioSources) {
    if (std::ranges::find(excludeChannels, channel) == excludeChannels.end()) source->SetMuted(mute);
  }
}

void SoundManager::AddAudioEvents(const Name_AudioEvent& audioEvents) {
  // An event whose name is already known keeps its first definition.
  _soundsEvents.insert(audioEvents.begin(), audioEvents.end());
}

const AudioSimultaneousConfigCollection* SoundManager::FindEvent(const std::string& eventName) const {
  if (const auto found = _soundsEvents.find(eventName); found != _soundsEvents.end()) return &found->second;
  Utils::SystemLogError("The eventName [{}] was not found!", eventName);
  return nullptr;
}

std::vector<AudioConfig> SoundManager::PlayEvent(const std::string& eventName, int channel, float overrideVolume,
                                                 float overridePitch, bool randomSteps) {
  std::vector<AudioConfig> played;
  const auto* event = FindEvent(eventName);
  // The test of the event is part of the loop condition, so an unknown name gives an empty list
  // and one line in the log.
  for (int part = 0; event && part < std::ssize(event->simultaneousConfigs); ++part) {
    if (auto step = PlayConfingEvent(eventName, part, channel, overrideVolume, overridePitch, randomSteps)) {
      played.push_back(std::move(*step));
    }
  }
  return played;
}

std::optional<AudioConfig> SoundManager::PlayConfingEvent(const std::string& eventName, int configIndex, int channel,
                                                          float overrideVolume, float overridePitch, bool randomStep) {
  const auto* event = FindEvent(eventName);
  // A part index out of range gives none without a log line, unlike an unknown event or an empty
  // part.
  if (!event || configIndex < 0 || configIndex >= std::ssize(event->simultaneousConfigs)) return std::nullopt;

  const std::vector<AudioConfig>& steps = event->simultaneousConfigs[configIndex].stepConfigs;
  if (steps.empty()) {
    Utils::SystemLogError("configs list is empty for eventName [{}]", eventName);
    return std::nullopt;
  }

  const int count = static_cast<int>(steps.size());
  // Adds an index only for a part not played before, such as "Hit_1" for part 1 of "Hit". A new
  // part starts at a random step, and a known one goes on from where it was.
  const auto [entry, isFirstUse] = _soundEventIndexes.try_emplace(fmt::format("{}_{}", eventName, configIndex));
  int& index = entry->second;
  if (isFirstUse) index = Engine::Random::Range(0, count);

  const AudioConfig& step = steps[index];
  Play(step.audioClipId, overrideVolume > 0 ? overrideVolume : step.volume,
       overridePitch > 0 ? overridePitch : step.pitch, channel);
  index = NextStep(index, count, randomStep);
  // The step is returned as configured: its volume and pitch do not show the overrides that were
  // used to play it.
  return step;
}

}  // namespace OrvikCore
