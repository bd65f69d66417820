/*
 * Opens one OpenAL context, for the sound card or for recording, and wraps OpenAL's buffers and
 * sources in objects. The file's context pointer is the sole owner, and each DeviceObject keeps a
 * weak pointer to it. Close therefore tears the device down at once, and objects left over see the
 * pointer expired and skip their OpenAL calls.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int RECORDER_RATE = 44100;

std::shared_ptr<ALCcontext> context;

void CloseDevice(ALCcontext* closing) {
  // The device is asked for while the context exists, and is closed only after its context is
  // gone.
  ALCdevice* device = alcGetContextsDevice(closing);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(closing);
  alcCloseDevice(device);
}

// Takes over the device: it is closed here on failure, and with the context otherwise.
bool Use(ALCdevice* device, const ALCint* attributes) {
  if (ALCcontext* made = device ? alcCreateContext(device, attributes) : nullptr) {
    context.reset(made, CloseDevice);
    alcMakeContextCurrent(made);
    return true;
  }
  if (device) alcCloseDevice(device);
  Log::Warning("No sound device: the game plays silently");
  return false;
}

}  // namespace

bool AudioDevice::Open() {
  Close();
  // Sounds have no place in space, so the filter that simulates one for headphones would only colour them.
  constexpr ALCint ATTRIBUTES[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  return Use(alcOpenDevice(nullptr), ATTRIBUTES);
}

bool AudioDevice::OpenRecorder() {
  Close();
  // Pairs ended by 0. They must match the buffer that Record() supplies: mono 16-bit values at the
  // same rate.
  constexpr ALCint ATTRIBUTES[] = {
      ALC_FREQUENCY, RECORDER_RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, 0};
  return Use(alcLoopbackOpenDeviceSOFT(nullptr), ATTRIBUTES);
}

Samples AudioDevice::Record(double seconds) {
  // Mono has one value a frame, so half a second is 22050 values. They start as zeros, which
  // remain as silence when no device is open.
  const auto count = static_cast<int>(seconds * RECORDER_RATE);
  Samples samples{1, RECORDER_RATE, std::vector<int16_t>(count)};
  if (context) alcRenderSamplesSOFT(alcGetContextsDevice(context.get()), samples.values.data(), count);
  return samples;
}

void AudioDevice::Close() { context.reset(); }

bool AudioDevice::IsOpen() { return context != nullptr; }

void AudioDevice::SetSuspended(bool suspended) {
  // Sources keep their state, so IsPlaying() still answers true for one that was playing.
  if (context) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(alcGetContextsDevice(context.get()));
}

// Bound to the context of this moment. On a later device the same number could name something
// else.
DeviceObject::DeviceObject() : _device(context) {}

DeviceBuffer::DeviceBuffer(const Samples& samples) {
  alGenBuffers(1, &_id);
  alBufferData(_id, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
               static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), samples.rate);
}

DeviceBuffer::~DeviceBuffer() {
  if (IsOnOpenDevice()) alDeleteBuffers(1, &_id);
}

DeviceSource::DeviceSource(std::shared_ptr<DeviceBuffer> buffer) : _buffer(std::move(buffer)) {
  // With hundreds of sounds at once the device has no source left, and this one goes unheard.
  alGenSources(1, &_id);
  if (IsUsable()) alSourcei(_id, AL_BUFFER, static_cast<ALint>(_buffer->Id()));
}

DeviceSource::~DeviceSource() {
  // The source goes before _buffer is released, since OpenAL refuses to delete a buffer that a
  // source still uses.
  if (IsUsable()) alDeleteSources(1, &_id);
}

void DeviceSource::Configure(float gain, float pitch, bool loop) {
  if (!IsUsable()) return;
  alSourcef(_id, AL_GAIN, gain);
  alSourcef(_id, AL_PITCH, pitch);
  alSourcei(_id, AL_LOOPING, loop);
}

void DeviceSource::Play() {
  if (IsUsable()) alSourcePlay(_id);
}

void DeviceSource::Pause() {
  if (IsUsable()) alSourcePause(_id);
}

bool DeviceSource::IsPlaying() const {
  ALint state = AL_STOPPED;
  if (IsUsable()) alGetSourcei(_id, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace Engine
