/*
 * Makes resized or turned copies of a texture and leaves the source as it was. Both work
 * backwards, asking for each target pixel where in the source it comes from, so the result has no
 * holes.
 */
#include "game/painting/BrushTransforms.h"

namespace BrushTransforms {
namespace {

using Engine::Color;

// Turns about the centre pixel. At 45 degrees in a 9 by 9 texture the centre is 4, so target (4,
// 8) reads 6.83 on both axes, cut to (6, 6). Target (8, 8) reads x = 9.66, cut to 9, which is
// outside, and stays clear.
std::vector<Color> RotateSquare(const std::vector<Color>& pixels, float radians, const Engine::Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  const int centerX = width / 2, centerY = height / 2;
  const double sine = std::sin(radians), cosine = std::cos(radians);

  std::vector<Color> turned(pixels.size(), Color::CLEAR);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int dx = x - centerX, dy = y - centerY;
      const int fromX = static_cast<int>(sine * dy + cosine * dx + centerX);
      const int fromY = static_cast<int>(cosine * dy - sine * dx + centerY);
      if (fromX >= 0 && fromX < width && fromY >= 0 && fromY < height)
        turned[y * width + x] = pixels[fromY * width + fromX];
    }
  }
  return turned;
}

Engine::TexturePtr TextureOf(int width, int height, const std::vector<Color>& pixels) {
  Engine::TexturePtr texture = Engine::Texture::Create(width, height);
  texture->SetBlock(0, 0, width, height, pixels);
  return texture;
}

}  // namespace

Engine::TexturePtr ScaleTexture(const Engine::Texture& source, int width, int height) {
  std::vector<Color> pixels;
  for (int y = 0; y < height; ++y) {
    // Goes row by row, the order SetBlock takes. A width of 4 samples at 0, 0.25, 0.5 and 0.75.
    for (int x = 0; x < width; ++x) pixels.push_back(source.Sample(Engine::Vec2(x, y) / Engine::Vec2(width, height)));
  }
  return TextureOf(width, height, pixels);
}

Engine::TexturePtr RotateTexture(const Engine::Texture& texture, float angle) {
  const int width = texture.Width(), height = texture.Height();
  return TextureOf(width, height, RotateSquare(texture.GetBlock(0, 0, width, height), Engine::Radians(angle), texture));
}

}  // namespace BrushTransforms
