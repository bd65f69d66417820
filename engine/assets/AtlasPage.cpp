#include "engine/assets/AtlasPage.h"

#include <lz4.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Engine {
namespace {

// As in tools/bake/atlas.py: each strip is its packed length, in four bytes, and an LZ4 block.
constexpr int STRIP_ROWS = 32;

}  // namespace

bool ReadAtlasPage(const std::string& file, int width, int height,
                   const std::function<void(int, std::span<const uint8_t>)>& takeStrip) {
  const std::unique_ptr<FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rbe"), &std::fclose);
  if (!stream) return false;
  std::vector<uint8_t> strip(size_t{4} * width * STRIP_ROWS);
  std::vector<char> packed(LZ4_COMPRESSBOUND(strip.size()));
  for (int row = 0; row < height; row += STRIP_ROWS) {
    const int size = 4 * width * std::min(STRIP_ROWS, height - row);
    uint32_t length = 0;
    if (std::fread(&length, sizeof length, 1, stream.get()) != 1 || length > packed.size() ||
        std::fread(packed.data(), 1, length, stream.get()) != length ||
        LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(strip.data()), static_cast<int>(length), size) !=
            size) {
      return false;
    }
    takeStrip(row, std::span(strip).first(size));
  }
  return true;
}

}  // namespace Engine
