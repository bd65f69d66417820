/*
 * Finds packaged WAV clips by path or folder, decodes sounds handed over as bytes, and supplies a
 * clip's length and device buffer. A clip holds either a file name, read when needed, or its
 * samples. Load and Buffer remember their results through weak pointers, so users share one clip
 * and one buffer without the lookup itself keeping them in memory.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

constexpr std::string_view EXTENSION = ".wav";
// Enough for the length only if the data chunk's header lies within these bytes.
constexpr size_t HEADER_BYTES = 4096;
constexpr float MAX_KEPT_SECONDS = 3;

std::string SoundPath(const std::string& path) { return Resources::FileOf("sounds/" + path); }

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& path) {
  static std::map<std::string, std::weak_ptr<AudioClip>> loaded;
  const std::string file = SoundPath(path + std::string(EXTENSION));
  AudioClipPtr clip = loaded[file].lock();
  // Sound/Bite 1 is named Bite 1. Without a slash, npos + 1 is 0, and the whole path is the name.
  if (!clip && Files::Exists(file))
    loaded[file] = clip = std::make_shared<AudioClip>(path.substr(path.rfind('/') + 1), file);
  return clip;
}

std::vector<AudioClipPtr> AudioClip::LoadAll(const std::string& folder) {
  std::vector<AudioClipPtr> clips;
  for (const std::string& name : Files::List(SoundPath(folder))) {
    const std::string path = folder + "/" + name;
    // Whatever lacks the extension is taken for a folder.
    if (!path.ends_with(EXTENSION)) {
      for (AudioClipPtr& clip : LoadAll(path)) clips.push_back(std::move(clip));
    } else if (AudioClipPtr clip = Load(path.substr(0, path.size() - EXTENSION.size()))) {
      clips.push_back(std::move(clip));
    }
  }
  return clips;
}

AudioClipPtr AudioClip::Decode(std::string_view bytes, const std::string& name) {
  try {
    // A plain WAV needs no FFmpeg, so it is tried first.
    std::optional<Samples> samples = ReadWav(bytes);
    if (!samples) samples = DecodeSound(bytes);
    if (!samples) throw std::runtime_error("No sound in the file");
    return std::make_shared<AudioClip>(name, std::move(*samples));
  } catch (const std::runtime_error& error) {
    Log::Warning("Cannot decode the sound [{}]: {}", name, error.what());
    return nullptr;
  }
}

AudioClip::AudioClip(std::string name, std::string file) : _name(std::move(name)), _file(std::move(file)) {}

// _length reads the member, since the parameter has been moved from, so _samples must stay
// declared before _length.
AudioClip::AudioClip(std::string name, Samples samples)
    : _name(std::move(name)), _samples(std::move(samples)), _length(_samples->Seconds()) {}

float AudioClip::Length() {
  if (!_length) {
    const std::optional<double> seconds = ReadWavSeconds(Files::ReadStart(_file, HEADER_BYTES).value_or(""));
    if (!seconds) Log::Error("The sound [{}] is no 16-bit WAV file", _file);
    // A failure is stored as 0 too, so the header is read and the fault logged once.
    _length = seconds.value_or(0);
  }
  return *_length;
}

std::shared_ptr<DeviceBuffer> AudioClip::Buffer() {
  std::shared_ptr<DeviceBuffer> buffer = _buffer.lock();
  if (buffer && buffer->IsOnOpenDevice()) return buffer;
  if (_samples) {
    buffer = std::make_shared<DeviceBuffer>(*_samples);
  } else if (const std::optional<Samples> samples = ReadWav(Files::Read(_file).value_or(""))) {
    buffer = std::make_shared<DeviceBuffer>(*samples);
  } else {
    Log::Error("The sound [{}] is broken", _file);
    return nullptr;
  }
  _buffer = buffer;
  // The clip itself holds short buffers, so replays skip the file; a longer one lives only as long
  // as its users.
  if (Length() <= MAX_KEPT_SECONDS) _keptBuffer = buffer;
  return buffer;
}

}  // namespace Engine
