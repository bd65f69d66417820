#pragma once

#include <memory>

#include "engine/audio/Samples.h"

namespace Engine {

/// The sound card, through OpenAL. It only makes sounds audible: their timing is Voice's, so the game runs the same
/// with the device closed.
class AudioDevice final {
 public:
  AudioDevice() = delete;

  /// False, with a line in the log, when there is no sound card.
  static bool Open();

  /// Opens a device that needs no sound card and mixes only when Record() asks.
  static bool OpenRecorder();
  static Samples Record(double seconds);

  static void Close();
  static bool IsOpen();

  /// Holds every sound where it is, while the game is paused.
  static void SetSuspended(bool suspended);
};

/// Something that OpenAL knows by number. Objects may outlive the device; they then do nothing.
class DeviceObject {
 public:
  DeviceObject(const DeviceObject&) = delete;

  bool IsOnOpenDevice() const { return !_device.expired(); }
  unsigned Id() const { return _id; }

 protected:
  DeviceObject();
  ~DeviceObject() = default;

  unsigned _id = 0;

 private:
  std::weak_ptr<void> _device;
};

/// Samples that the open device can play.
class DeviceBuffer final : public DeviceObject {
 public:
  explicit DeviceBuffer(const Samples& samples);
  ~DeviceBuffer();
};

/// One playing of a buffer on the open device, silent until Play().
class DeviceSource final : public DeviceObject {
 public:
  explicit DeviceSource(std::shared_ptr<DeviceBuffer> buffer);
  ~DeviceSource();

  void Configure(float gain, float pitch, bool loop);
  void Play();
  void Pause();
  bool IsPlaying() const;

 private:
  bool IsUsable() const { return _id != 0 && IsOnOpenDevice(); }

  std::shared_ptr<DeviceBuffer> _buffer;
};

}  // namespace Engine
