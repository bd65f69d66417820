#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// Sound in memory: 16 bits a value, the channels interleaved.
struct Samples {
  int channels = 1;
  int rate = 44100;
  std::vector<int16_t> values;

  double Seconds() const { return static_cast<double>(values.size()) / channels / rate; }
};

/// Reads a WAV file of 16-bit PCM, mono or stereo. None for anything else, and for a file that is cut short.
std::optional<Samples> ReadWav(std::string_view bytes);

/// The length of such a file, from its first few hundred bytes.
std::optional<double> ReadWavSeconds(std::string_view start);

/// Decodes the sound of an audio or video file through FFmpeg. None when the file has no sound; throws
/// std::runtime_error when it is broken or too long.
std::optional<Samples> DecodeSound(std::string_view bytes);

}  // namespace Engine
