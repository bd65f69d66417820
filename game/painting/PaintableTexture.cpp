/*
 * Stamps a brush into a texture in memory each time the node is pressed. The setters prepare the
 * canvas, the colour source and the brush; a press is then turned into texture pixels, clipped to
 * the canvas, blended pixel by pixel and written back. The canvas needs a size before a colour or
 * a prepared picture is set, and a press needs a brush. Each press resets the results that callers
 * read afterwards.
 */
#include "game/painting/PaintableTexture.h"

#include <cstring>

#include "game/painting/BrushTransforms.h"

using Engine::Color;
using Engine::Texture;

namespace {

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;

/// Along one axis, the stretch of a texture that a brush covers.
struct Span {
  int start, length;
  /// Where that stretch begins in the brush.
  int inBrush;
};

// A brush of 10 starting at -3 gives start 0, length 7, inBrush 3. One starting at 105 on a
// texture of 100 gives length -5, so a length of zero or less means that the brush misses.
Span Clip(int brushStart, int brushLength, int textureLength) {
  const int start = std::max(brushStart, 0);
  return {start, std::min(brushStart + brushLength, textureLength) - start, start - brushStart};
}

/// Copies `picture` into the middle of `canvas`, as far as it fits.
void CopyCentered(const Engine::Pixels& picture, Engine::Pixels& canvas) {
  // The margin is negative when the picture is the larger: 10 into 6 gives -2, and Clip then keeps
  // the picture's middle 6 pixels, from 2 on.
  const auto margin = [](int outer, int inner) { return static_cast<int>(std::nearbyint((outer - inner) / 2.)); };
  const Span x = Clip(margin(canvas.width, picture.width), picture.width, canvas.width);
  const Span y = Clip(margin(canvas.height, picture.height), picture.height, canvas.height);
  for (int row = 0; row < y.length; ++row) {
    std::copy_n(&picture.rgba[((y.inBrush + row) * picture.width + x.inBrush) * CHANNELS], x.length * CHANNELS,
                &canvas.rgba[((y.start + row) * canvas.width + x.start) * CHANNELS]);
  }
}

/// Turns what is visible into transparent black, and the background into the transparent colours of `paintTexture`.
void SetTextureTransperent(Engine::Pixels& texture, const Engine::Pixels& paintTexture) {
  uint8_t background[CHANNELS];
  // The first pixel stands for the background. It is copied out because the loop overwrites that
  // very pixel first.
  std::memcpy(background, texture.rgba.data(), CHANNELS);
  for (size_t i = 0; i < texture.rgba.size(); i += CHANNELS) {
    uint8_t* pixel = &texture.rgba[i];
    if (pixel[ALPHA] == 0 || std::memcmp(pixel, background, CHANNELS) == 0) {
      // `paintTexture` must have the canvas's dimensions: the same index has to mean the same
      // place, and `at` throws beyond its end.
      std::memcpy(pixel, &paintTexture.rgba.at(i), CHANNELS);
    } else {
      std::memset(pixel, 0, CHANNELS);
    }
    pixel[ALPHA] = 0;
  }
}

}  // namespace

void PaintableTexture::OnCreate() {
  _rectTrasnform = &GetNode();
  _rawImage = GetNode().Get<Engine::RawImage>();
}

void PaintableTexture::SetSize(int width, int height) {
  _width = width;
  _height = height;
  _rectTrasnform->SetSize({width, height});
}

void PaintableTexture::SetTexture(Engine::TexturePtr texture) {
  _paintFromTexture = std::move(texture);
  // Only the first texture sets the size; later ones leave it alone.
  if (_width == 0) SetSize(_paintFromTexture->Width(), _paintFromTexture->Height());
  CreateProperTextureIfNeeded();
}

void PaintableTexture::SetColor(Color color) {
  // A colour has no size to fall back on, unlike a texture.
  if (_width == 0) {
    Engine::Log::Error("Please use SetSize or SetTexture first.");
    return;
  }
  _paintFromColorTexture = Texture::Create(_width, _height, color);
  SetTexture(_paintFromColorTexture);
}

void PaintableTexture::SetBrush(Engine::TexturePtr brush, float scale, float angle) {
  if (scale != 1) {
    // Fractions are dropped: a brush 15 wide at scale 0.5 becomes 7 wide.
    const glm::ivec2 size = brush->Size() * scale;
    brush = BrushTransforms::ScaleTexture(*brush, size.x, size.y);
  }
  if (angle != 0) brush = BrushTransforms::RotateTexture(*brush, angle);
  _brush = std::move(brush);
  _brushSize = {_brush->Width(), _brush->Height()};
}

void PaintableTexture::SetBrushStrength(float strength) {
  if (strength > 1) Engine::Log::Warning("strengh can't be more than 1.");
  // Paint multiplies this by the brush's alpha to get the share of the blend, which must not
  // exceed 1.
  _brushStrengh = std::min(strength, 1.f);
}

void PaintableTexture::SetTextureToPaintOn(const Texture& setTexture, const Texture& paintTexture) {
  // Starts zeroed, so the margin around a smaller picture is transparent and counts as background.
  Engine::Pixels pixels{_width, _height, std::vector<uint8_t>(_width * _height * CHANNELS)};
  CopyCentered(setTexture.GetPixels(), pixels);
  SetTextureTransperent(pixels, paintTexture.GetPixels());
  Show(Texture::Create(std::move(pixels)));
}

void PaintableTexture::Show(Engine::TexturePtr texture) {
  // Paint writes into `_texture`, so the image has to show that same object.
  _texture = std::move(texture);
  _rawImage->SetTexture(_texture);
}

void PaintableTexture::CreateProperTextureIfNeeded() {
  // An existing canvas is kept, so changing the source loses no painting. CLEAR_COLOR is not
  // transparent black, so a canvas made here counts as painted everywhere and PaintTexture
  // replaces the brush's whole rectangle.
  if (!_texture) Show(Texture::Create(_width, _height, CLEAR_COLOR));
}

void PaintableTexture::OnPointerDown(const Engine::PointerEvent& event) {
  // Cleared before any early return, so a press that paints nothing reports nothing.
  _isEdited = false;
  _lastPainted = {};
  if (!_brush) {
    Engine::Log::Error("Please use SetBrush first.");
    return;
  }
  // Corner and scale are read again at each press, as the node may have moved. With the corner at
  // 100 and a scale of 2, a press at 140 lands on pixel 20.
  SetImageLeftCorner();
  _lossyScale = GetNode().WorldScale();
  Paint(GetUVPosition(event.position));
}

void PaintableTexture::SetImageLeftCorner() {
  _imageLeftCorner = _rectTrasnform->ToWorld(_rectTrasnform->LocalRect().min);
}

void PaintableTexture::Paint(Engine::Vec2 uv) {
  const bool copiesSource = _mode == Mode::PaintTexture;
  if (!_texture || (copiesSource && !_paintFromTexture)) return;
  // Rounds down rather than towards zero, so a brush hanging over the lower edge does not shift by
  // a pixel. With uv.x = 1 and a brush of 8, it starts at -3 and covers pixels 0 to 4.
  const Span x = Clip(std::floor(uv.x - _brushSize.x / 2.f), _brushSize.x, _texture->Width());
  const Span y = Clip(std::floor(uv.y - _brushSize.y / 2.f), _brushSize.y, _texture->Height());
  if (x.length <= 0 || y.length <= 0) return;

  const std::vector<Color> brush = _brush->GetBlock(x.inBrush, y.inBrush, x.length, y.length);
  // The blocks have equal dimensions, so one index means the same pixel in all of them. Outside
  // PaintTexture the brush supplies its own colours.
  const std::vector<Color> source =
      copiesSource ? _paintFromTexture->GetBlock(x.start, y.start, x.length, y.length) : brush;
  std::vector<Color> block = _texture->GetBlock(x.start, y.start, x.length, y.length);
  // Has to look before the block is painted over.
  _isEdited = copiesSource && std::ranges::find(block, Color::CLEAR) != block.end();
  for (size_t i = 0; i < block.size(); ++i) block[i] = Painted(block[i], source[i], brush[i].a * _brushStrengh);
  _texture->SetBlock(x.start, y.start, x.length, y.length, block);
  _lastPainted = {Engine::Vec2(x.start, y.start), Engine::Vec2(x.start + x.length, y.start + y.length)};
}

// With a brush alpha of 0.5 and a strength of 0.5, a never painted pixel goes a quarter of the way
// to the source. It is then no longer clear, so the next PaintTexture press replaces it with the
// source outright.
Color PaintableTexture::Painted(Color target, Color source, float amount) const {
  if (_mode == Mode::Erase) return Lerp(target, CLEAR_COLOR, amount);
  if (_mode == Mode::PaintTexture && target != Color::CLEAR) return source;
  return Lerp(target, source, amount);
}
