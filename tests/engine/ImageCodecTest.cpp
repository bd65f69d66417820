/*
 * Encodes a two-coloured picture as PNG or JPEG, decodes it again and checks colours, orientation,
 * alpha and the refusal of bad input. Pixels keep the bottom row first.
 */
#include <gtest/gtest.h>

#include "engine/assets/ImageCodec.h"

namespace Engine {
namespace {

/// Half-transparent red in the lower half, opaque blue in the upper.
Pixels Flag(int width = 32, int height = 32) {
  Pixels pixels{width, height};
  for (int index = 0; index < width * height; ++index) {
    if (index / width < height / 2) {
      pixels.rgba.insert(pixels.rgba.end(), {255, 0, 0, 128});
    } else {
      pixels.rgba.insert(pixels.rgba.end(), {0, 0, 255, 255});
    }
  }
  return pixels;
}

TEST(ImageCodec, PngKeepsEveryPixelAndCanDropAlpha) {
  EXPECT_EQ(DecodeImage(EncodePng(Flag())).value().rgba, Flag().rgba);
  // The source alpha is 128, so 255 here shows alpha was dropped, and full red shows the colour
  // was not darkened by it.
  const Pixels opaque = DecodeImage(EncodePng(Flag(), false)).value();
  EXPECT_EQ(opaque.rgba[0], 255);
  EXPECT_EQ(opaque.rgba[3], 255);
}

TEST(ImageCodec, JpegComesBackTheRightWayUp) {
  const Pixels pixels = DecodeImage(EncodeJpeg(Flag(48, 32), 90)).value();
  EXPECT_EQ(pixels.width, 48);
  EXPECT_NEAR(pixels.rgba[0], 255, 8);
  // This is the blue byte of the last pixel, at the top right. A flipped picture would have red
  // there and blue at index 0.
  EXPECT_NEAR(pixels.rgba[pixels.rgba.size() - 2], 255, 8);
}

TEST(ImageCodec, RefusesWhatIsBrokenOrTooLarge) {
  // With one pixel too many in width but only two rows, the limit on the side is what refuses it.
  const Pixels wide = Flag(MAX_IMAGE_SIDE + 1, 2);
  const std::string png = EncodePng(Flag()), jpeg = EncodeJpeg(Flag(), 90);
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2),
                                   jpeg.substr(0, jpeg.size() - 12), EncodePng(wide), EncodeJpeg(wide, 50)}) {
    EXPECT_FALSE(DecodeImage(bytes)) << bytes.size();
  }
  // A 4 by 4 picture needs 64 bytes; with 3 the encoder gives an empty string.
  EXPECT_EQ(EncodePng({4, 4, {1, 2, 3}}), "");
}

}  // namespace
}  // namespace Engine
