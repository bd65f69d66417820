#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Samples.h"

namespace Engine {

class AudioClip;
class DeviceBuffer;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound that can be played. A packaged one reads its header when asked for its length, and its samples only when a
/// device plays it.
class AudioClip final {
 public:
  /// The packaged clip of a path such as "Sound/Bite 1": the same object each time, or none when there is no such clip.
  static AudioClipPtr Load(const std::string& path);

  /// Every packaged clip in a folder and the folders under it.
  static std::vector<AudioClipPtr> LoadAll(const std::string& folder);

  /// A clip from the bytes of an MP3, Ogg, MP4 or WAV file. None, with the reason in the log, when they hold no sound.
  static AudioClipPtr Decode(std::string_view bytes, const std::string& name = "");

  AudioClip(std::string name, std::string file);
  AudioClip(std::string name, Samples samples);

  /// The last part of the path.
  const std::string& Name() const { return _name; }

  /// In seconds; 0 for a broken file.
  float Length();

  /// The samples as the open device holds them; none for a broken file.
  std::shared_ptr<DeviceBuffer> Buffer();

 private:
  std::string _name;
  std::string _file;
  std::optional<Samples> _samples;
  std::optional<float> _length;
  std::weak_ptr<DeviceBuffer> _buffer;
  // Effects stay with the device. Music leaves memory when it stops.
  std::shared_ptr<DeviceBuffer> _keptBuffer;
};

}  // namespace Engine
