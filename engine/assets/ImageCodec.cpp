/*
 * Turns PNG and JPEG bytes into RGBA pixels and back. In memory the bottom row comes first, while
 * both formats start at the top, so each path turns the rows over: PNG by hand, JPEG through a
 * flag of the library. Decoders check the size in the header before they allocate anything. A
 * failure gives an empty optional or an empty string, not a partial picture.
 */
#include "engine/assets/ImageCodec.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8\xff";
constexpr size_t RGBA_BYTES = 4;
constexpr size_t RGB_BYTES = 3;
// Serves both as the limit for a single chunk and as that for all the chunks that the decoder
// keeps.
constexpr size_t MAX_PNG_METADATA_BYTES = 8 << 20;
constexpr int FASTEST_COMPRESSION = 1;

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

// In 64 bits, a PNG side above the range of int stays a large number instead of turning negative.
// The sides are checked first, which keeps the product small.
bool IsAcceptedSize(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
         width * height <= MAX_IMAGE_PIXELS;
}

// The encoders read through raw pointers by width and height, so the buffer must have exactly that
// length.
bool HoldsPicture(const Pixels& pixels) {
  return pixels.width > 0 && pixels.height > 0 && pixels.rgba.size() == RGBA_BYTES * pixels.width * pixels.height;
}

Pixels Allocate(int width, int height) { return {width, height, std::vector<uint8_t>(RGBA_BYTES * width * height)}; }

void FlipRows(Pixels& pixels) {
  const size_t stride = RGBA_BYTES * pixels.width;
  // Swaps each row with its mirror image. Of 5 rows, 0 and 4 change places, then 1 and 3, and row
  // 2 stays.
  for (int row = 0; row < pixels.height / 2; ++row) {
    uint8_t* low = &pixels.rgba[row * stride];
    std::swap_ranges(low, low + stride, &pixels.rgba[(pixels.height - 1 - row) * stride]);
  }
}

std::optional<Pixels> DecodePng(std::string_view bytes) {
  const PngContext png(spng_ctx_new(0), spng_ctx_free);
  spng_ihdr header{};
  // The limits have to be set before the header call, which starts reading the chunks.
  if (spng_set_chunk_limits(png.get(), MAX_PNG_METADATA_BYTES, MAX_PNG_METADATA_BYTES) != 0 ||
      spng_set_png_buffer(png.get(), bytes.data(), bytes.size()) != 0 || spng_get_ihdr(png.get(), &header) != 0 ||
      !IsAcceptedSize(header.width, header.height)) {
    return std::nullopt;
  }
  Pixels pixels = Allocate(static_cast<int>(header.width), static_cast<int>(header.height));
  // Whatever the file's own format, the output is 8-bit RGBA; the flag also applies transparency
  // that is kept in a separate chunk.
  if (spng_decode_image(png.get(), pixels.rgba.data(), pixels.rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) {
    return std::nullopt;
  }
  FlipRows(pixels);
  return pixels;
}

std::optional<Pixels> DecodeJpeg(std::string_view bytes) {
  const JpegContext jpeg(tjInitDecompress(), tjDestroy);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  int width = 0, height = 0, subsampling = 0, colorSpace = 0;
  if (tjDecompressHeader3(jpeg.get(), data, bytes.size(), &width, &height, &subsampling, &colorSpace) != 0 ||
      !IsAcceptedSize(width, height)) {
    return std::nullopt;
  }
  Pixels pixels = Allocate(width, height);
  // A file that is cut short only raises a warning.
  constexpr int FLAGS = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
  // A pitch of 0 means tightly packed rows. JPEG has no alpha, so the library sets it to 255.
  // Stopping on warnings makes a truncated file fail here, and the scan limit does so for a
  // progressive file with an excessive number of scans.
  if (tjDecompress2(jpeg.get(), data, bytes.size(), pixels.rgba.data(), width, 0, height, TJPF_RGBA, FLAGS) != 0) {
    return std::nullopt;
  }
  return pixels;
}

int AppendToString(spng_ctx*, void* file, void* bytes, size_t count) {
  static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
  // Zero tells the encoder that the write succeeded.
  return 0;
}

}  // namespace

std::optional<Pixels> DecodeImage(std::string_view bytes) {
  if (bytes.starts_with(PNG_SIGNATURE)) return DecodePng(bytes);
  if (bytes.starts_with(JPEG_SIGNATURE)) return DecodeJpeg(bytes);
  return std::nullopt;
}

std::string EncodePng(const Pixels& pixels, bool withAlpha) {
  if (!HoldsPicture(pixels)) return {};
  std::string file;
  const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{
      .width = static_cast<uint32_t>(pixels.width),
      .height = static_cast<uint32_t>(pixels.height),
      .bit_depth = 8,
      .color_type = static_cast<uint8_t>(withAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR)};
  spng_set_png_stream(png.get(), AppendToString, &file);
  spng_set_ihdr(png.get(), &header);
  spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, FASTEST_COMPRESSION);
  spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
  // Only begins the image: progressive mode takes the rows one at a time below, and finalizing
  // writes the end of the file after the last.
  int result = spng_encode_image(png.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);

  const size_t width = pixels.width;
  std::vector<uint8_t> opaqueRow(RGB_BYTES * width);
  // From the last row in memory, which is the top of the picture.
  for (int y = pixels.height - 1; y >= 0 && result == 0; --y) {
    const uint8_t* row = &pixels.rgba[RGBA_BYTES * width * y];
    if (withAlpha) {
      result = spng_encode_row(png.get(), row, RGBA_BYTES * width);
    } else {
      // The encoder expects rows in the file's own format, so without alpha each pixel shrinks
      // from four bytes to three. The colours are copied as they are, not blended.
      for (size_t x = 0; x < width; ++x) std::memcpy(&opaqueRow[RGB_BYTES * x], row + RGBA_BYTES * x, RGB_BYTES);
      result = spng_encode_row(png.get(), opaqueRow.data(), opaqueRow.size());
    }
  }
  // The last row reports the end of the image instead of 0, so any other result means an
  // incomplete file.
  if (result != SPNG_EOI) file.clear();
  return file;
}

std::string EncodeJpeg(const Pixels& pixels, int quality) {
  if (!HoldsPicture(pixels)) return {};
  const JpegContext jpeg(tjInitCompress(), tjDestroy);
  // The largest size the result can have. The library may not reallocate the buffer, since the
  // string owns it.
  unsigned long size = tjBufSize(pixels.width, pixels.height, TJSAMP_420);
  std::string file(size, '\0');
  auto* target = reinterpret_cast<unsigned char*>(file.data());
  const int result = tjCompress2(jpeg.get(), pixels.rgba.data(), pixels.width, 0, pixels.height, TJPF_RGBA, &target,
                                 &size, TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC);
  // `size` now holds the length really written, and the rest is cut off.
  file.resize(result == 0 ? size : 0);
  return file;
}

}  // namespace Engine
