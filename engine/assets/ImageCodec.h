#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A picture in memory: four bytes a pixel, straight alpha, rows from the bottom.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

/// Larger pictures are refused before anything is allocated for them.
inline constexpr int MAX_IMAGE_SIDE = 8192;
inline constexpr int MAX_IMAGE_PIXELS = 4096 * 4096;

/// Reads a PNG or JPEG file, told apart by content. None when it is broken, cut short or too large.
/// Like the encoders, it may be called from any thread.
std::optional<Pixels> DecodeImage(std::string_view bytes);

/// Favours speed over size, since photos are saved while the game runs. Empty when `pixels` holds no picture.
std::string EncodePng(const Pixels& pixels, bool withAlpha = true);

/// `quality` runs from 1 to 100, and alpha is dropped. Empty when `pixels` holds no picture.
std::string EncodeJpeg(const Pixels& pixels, int quality);

}  // namespace Engine
