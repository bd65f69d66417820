/*
 * Turns sound files into interleaved 16-bit samples, mono or stereo. ReadWav and ReadWavSeconds
 * rest on ReadWavLayout, which walks the chunks of a WAV file without copying samples. DecodeSound
 * handles other formats by pulling frames from a MediaTrack and converting each with Append. The
 * WAV readers answer none for what they do not support, while DecodeSound throws
 * std::runtime_error for broken files.
 */
#include "engine/audio/Samples.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/assets/media/MediaTrack.h"

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read in place");

constexpr size_t RIFF_HEADER_BYTES = 12;
constexpr size_t CHUNK_HEADER_BYTES = 8;
constexpr uint16_t PCM_ENCODING = 1;
constexpr uint32_t MAX_RATE = 192000;
// Over five minutes of stereo.
constexpr size_t MAX_DECODED_VALUES = 32 << 20;

// Filled by a raw copy from the file, so the order and sizes of the fields must stay: 2 + 2 + 4 +
// 4 + 2 + 2 = 16 bytes, without padding.
struct WavFormat {
  uint16_t encoding;
  uint16_t channels;
  uint32_t rate;
  uint32_t bytesPerSecond;
  uint16_t bytesPerFrame;
  uint16_t bitsPerValue;

  bool IsSupported() const {
    return encoding == PCM_ENCODING && bitsPerValue == 16 && (channels == 1 || channels == 2) && rate > 0 &&
           rate <= MAX_RATE;
  }
};

struct WavLayout {
  WavFormat format;
  size_t dataOffset;
  size_t frames;
};

// The data size comes from the chunk's header and is not compared with `bytes`, so the start of a
// file is enough.
std::optional<WavLayout> ReadWavLayout(std::string_view bytes) {
  if (bytes.size() < RIFF_HEADER_BYTES || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE")
    return std::nullopt;
  WavFormat format{};
  for (size_t offset = RIFF_HEADER_BYTES; offset + CHUNK_HEADER_BYTES <= bytes.size();) {
    const std::string_view name = bytes.substr(offset, 4);
    uint32_t size = 0;
    std::memcpy(&size, &bytes[offset + name.size()], sizeof size);
    offset += CHUNK_HEADER_BYTES;
    if (name == "fmt ") bytes.copy(reinterpret_cast<char*>(&format), sizeof format, offset);
    // A data chunk ahead of the format is passed over, as zeroed fields are not supported; this
    // also rules out dividing by zero channels. 176400 bytes of stereo give 44100 frames.
    if (name == "data" && format.IsSupported())
      return WavLayout{format, offset, size / sizeof(int16_t) / format.channels};
    // Chunks are padded to even length: a size of 5 moves on by 6.
    offset += size_t{size} + size % 2;
  }
  return std::nullopt;
}

/// Files without a channel layout tell only how many channels they have.
AVChannelLayout MonoOrStereo(int channels) {
  return {AV_CHANNEL_ORDER_NATIVE, channels, {channels == 1 ? AV_CH_LAYOUT_MONO : AV_CH_LAYOUT_STEREO}, nullptr};
}

void Append(Samples& samples, SwrContext* resampler, AVFrame& frame) {
  const Ffmpeg& ffmpeg = Ffmpeg::Get();
  if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC && frame.ch_layout.nb_channels == samples.channels) {
    frame.ch_layout = MonoOrStereo(samples.channels);
  }
  const FfmpegPtr<AVFrame> converted(ffmpeg.av_frame_alloc());
  converted->format = AV_SAMPLE_FMT_S16;
  converted->sample_rate = samples.rate;
  converted->ch_layout = MonoOrStereo(samples.channels);
  // The first call sets the resampler up from both frames; a later frame of another format, rate
  // or layout fails.
  if (ffmpeg.swr_convert_frame(resampler, converted.get(), &frame) < 0)
    throw std::runtime_error("Unusable sound format");
  // nb_samples counts per channel: 1024 in stereo are 2048 values, interleaved in data[0].
  const size_t count = static_cast<size_t>(converted->nb_samples) * samples.channels;
  if (samples.values.size() + count > MAX_DECODED_VALUES) throw std::runtime_error("The sound is too long");
  const auto* values = reinterpret_cast<const int16_t*>(converted->data[0]);
  samples.values.insert(samples.values.end(), values, values + count);
}

}  // namespace

std::optional<Samples> ReadWav(std::string_view bytes) {
  const std::optional<WavLayout> layout = ReadWavLayout(bytes);
  if (!layout) return std::nullopt;
  const size_t count = layout->frames * layout->format.channels;
  // The samples themselves are needed here, so a header that promises more than the bytes hold is
  // refused.
  if (count * sizeof(int16_t) > bytes.size() - layout->dataOffset) return std::nullopt;
  Samples samples{layout->format.channels, static_cast<int>(layout->format.rate), std::vector<int16_t>(count)};
  bytes.copy(reinterpret_cast<char*>(samples.values.data()), count * sizeof(int16_t), layout->dataOffset);
  return samples;
}

std::optional<double> ReadWavSeconds(std::string_view start) {
  const std::optional<WavLayout> layout = ReadWavLayout(start);
  if (!layout) return std::nullopt;
  return static_cast<double>(layout->frames) / layout->format.rate;
}

std::optional<Samples> DecodeSound(std::string_view bytes) {
  MediaTrack track(bytes, AVMEDIA_TYPE_AUDIO);
  FfmpegPtr<AVFrame> frame = track.Exists() ? track.NextFrame() : nullptr;
  if (!frame) return std::nullopt;
  // The first frame decides for the whole sound. Six channels become two.
  Samples samples{std::clamp(frame->ch_layout.nb_channels, 1, 2), frame->sample_rate};
  const FfmpegPtr<SwrContext> resampler(Ffmpeg::Get().swr_alloc());
  for (; frame; frame = track.NextFrame()) Append(samples, resampler.get(), *frame);
  return samples;
}

}  // namespace Engine
