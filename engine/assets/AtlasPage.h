#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Engine {

/// Unpacks a baked atlas page strip by strip, from the bottom, so that no copy of the whole is ever held. The pixels
/// are RGBA with premultiplied alpha. A large page is unpacked on other threads too, but `takeStrip` is always called
/// on the calling thread, in order. False when the file is missing, damaged or of another size.
bool ReadAtlasPage(const std::string& file, int width, int height,
                   const std::function<void(int firstRow, std::span<const uint8_t> rows)>& takeStrip);

}  // namespace Engine
