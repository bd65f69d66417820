#include "engine/render/Texture.h"

#include <lz4.h>

#include <cstring>
#include <future>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Gl.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

size_t totalBytes = 0, liveCount = 0;
bool isPrefetching = false;

/// Pixels as the graphics driver takes them.
struct Upload {
  std::vector<uint8_t> rgba;
  bool isOpaque = true;
};

size_t BytesOf(int width, int height) { return size_t{4} * width * height; }
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }
Color ColorAt(const uint8_t* p) { return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f}; }

void Store(uint8_t* pixel, Color color) {
  for (float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

Upload Premultiplied(std::vector<uint8_t> rgba) {
  bool isOpaque = true;
  for (uint8_t *p = rgba.data(), *end = p + rgba.size(); p != end; p += 4) {
    if (p[3] == 255) continue;
    isOpaque = false;
    for (int channel = 0; channel < 3; ++channel) p[channel] = static_cast<uint8_t>((p[channel] * p[3] + 127) / 255);
  }
  return {std::move(rgba), isOpaque};
}

/// Empty when the file is not the picture it was said to be.
std::vector<uint8_t> DecodeFile(const std::string& file, int width, int height) {
  const std::string packed = Files::Read(file).value_or("");
  std::vector<uint8_t> rgba(BytesOf(width, height));
  const int size = static_cast<int>(rgba.size());
  const int unpacked =
      LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(rgba.data()), static_cast<int>(packed.size()), size);
  return unpacked == size ? std::move(rgba) : std::vector<uint8_t>();
}

}  // namespace

struct Texture::State {
  /// Has no bytes while the picture is only in `file`.
  Pixels pixels;
  std::string file;
  std::future<Upload> prefetched;

  Gl::TextureName name;
  /// The rows that have changed since they were last sent.
  int staleFrom = 0, staleTo = 0;
  bool isOpaque = true, repeats = false, isWrapStale = false;

  void MarkStale(int from, int to) {
    const bool wasFresh = staleFrom == staleTo;
    staleFrom = wasFresh ? from : std::min(staleFrom, from);
    staleTo = wasFresh ? to : std::max(staleTo, to);
  }
};

Texture::Texture(int width, int height) : _width(width), _height(height), _state(std::make_unique<State>()) {
  totalBytes += BytesOf(width, height);
  ++liveCount;
}

Texture::~Texture() {
  totalBytes -= BytesOf(_width, _height);
  --liveCount;
}

TexturePtr Texture::Create(int width, int height, Color color) {
  Pixels pixels{width, height, std::vector<uint8_t>(BytesOf(width, height))};
  uint8_t pixel[4];
  Store(pixel, color);
  for (size_t i = 0; i < pixels.rgba.size(); i += 4) std::memcpy(&pixels.rgba[i], pixel, 4);
  return Create(std::move(pixels));
}

TexturePtr Texture::Create(Pixels pixels) {
  auto texture = std::make_shared<Texture>(0, 0);
  texture->SetPixels(std::move(pixels));
  return texture;
}

TexturePtr Texture::Decode(std::string_view bytes) {
  auto pixels = DecodeImage(bytes);
  return pixels ? Create(std::move(*pixels)) : nullptr;
}

TexturePtr Texture::Load(const std::string& path) {
  const SpritePtr sprite = Sprite::Load(path);
  if (!sprite) return nullptr;
  const Rect whole{{0, 0}, {1, 1}};
  return sprite->uv == whole && sprite->visible == whole ? sprite->texture : Create(sprite->ReadPixels());
}

TexturePtr Texture::FromFile(std::string file, int width, int height) {
  auto texture = std::make_shared<Texture>(width, height);
  if (isPrefetching) {
    texture->_state->prefetched = std::async([=] { return Premultiplied(DecodeFile(file, width, height)); });
  }
  texture->_state->file = std::move(file);
  return texture;
}

const Pixels& Texture::GetPixels() const {
  Pixels& pixels = _state->pixels;
  if (pixels.rgba.empty()) {
    pixels = {_width, _height, DecodeFile(_state->file, _width, _height)};
    pixels.rgba.resize(BytesOf(_width, _height));
  }
  return pixels;
}

void Texture::SetPixels(Pixels pixels) {
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() != BytesOf(pixels.width, pixels.height)) {
    throw std::invalid_argument("the pixels of a texture do not fit its size");
  }
  if (pixels.width != _width || pixels.height != _height) _state->name = {};
  totalBytes += pixels.rgba.size() - BytesOf(_width, _height);
  _width = pixels.width;
  _height = pixels.height;
  _state->pixels = std::move(pixels);
  _state->staleFrom = 0;
  _state->staleTo = _height;
}

Color Texture::GetPixel(int x, int y) const {
  return ColorAt(&GetPixels().rgba[BytesOf(_width, std::clamp(y, 0, _height - 1)) + 4 * std::clamp(x, 0, _width - 1)]);
}

Color Texture::Sample(Vec2 uv) const {
  const Vec2 at = uv * Size() - 0.5f, corner{std::floor(at.x), std::floor(at.y)}, share = at - corner;
  const int x = static_cast<int>(corner.x), y = static_cast<int>(corner.y);
  const auto row = [&](int rowY) { return Lerp(GetPixel(x, rowY), GetPixel(x + 1, rowY), share.x); };
  return Lerp(row(y), row(y + 1), share.y);
}

std::vector<Color> Texture::GetBlock(int x, int y, int width, int height) const {
  std::vector<Color> colors;
  colors.reserve(static_cast<size_t>(width) * height);
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) colors.push_back(GetPixel(column, row));
  }
  return colors;
}

void Texture::SetBlock(int x, int y, int width, int height, const std::vector<Color>& colors) {
  Pixels block{width, height, std::vector<uint8_t>(4 * colors.size())};
  for (size_t i = 0; i < colors.size(); ++i) Store(&block.rgba[4 * i], colors[i]);
  SetBlock(x, y, block);
}

void Texture::SetBlock(int x, int y, const Pixels& block) {
  if (block.rgba.empty()) return;
  if (x < 0 || y < 0 || x + block.width > _width || y + block.height > _height ||
      block.rgba.size() != BytesOf(block.width, block.height)) {
    throw std::out_of_range("a block of pixels does not lie inside its texture");
  }
  GetPixels();
  for (int row = 0; row < block.height; ++row) {
    std::memcpy(&_state->pixels.rgba[BytesOf(_width, y + row) + 4 * x], &block.rgba[BytesOf(block.width, row)],
                BytesOf(block.width, 1));
  }
  _state->MarkStale(y, y + block.height);
}

void Texture::SetRepeats(bool repeats) { _state->isWrapStale |= std::exchange(_state->repeats, repeats) != repeats; }
size_t Texture::TotalBytes() { return totalBytes; }
size_t Texture::Count() { return liveCount; }
void Texture::SetPrefetching(bool isOn) { isPrefetching = isOn; }
bool Texture::IsOpaque() const { return _state->isOpaque; }

void Texture::Bind() const {
  State& state = *_state;
  if (state.name) {
    glBindTexture(GL_TEXTURE_2D, state.name);
  } else {
    state.name = Gl::TextureName::Create(GL_RGBA8, _width, _height);
    state.isWrapStale = true;
    state.MarkStale(0, _height);
  }
  if (std::exchange(state.isWrapStale, false)) {
    const GLint wrap = state.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, wrap);
  }
  if (state.staleFrom == state.staleTo) return;

  const int from = std::exchange(state.staleFrom, 0), rows = std::exchange(state.staleTo, 0) - from;
  Upload upload;
  if (const auto& rgba = state.pixels.rgba; !rgba.empty()) {
    upload = Premultiplied({rgba.begin() + BytesOf(_width, from), rgba.begin() + BytesOf(_width, from + rows)});
    state.prefetched = {};
  } else {
    upload = state.prefetched.valid() ? state.prefetched.get() : Premultiplied(DecodeFile(state.file, _width, _height));
  }
  if (upload.rgba.empty()) {
    Log::Error("The picture {} is damaged", state.file);
    upload = {std::vector<uint8_t>(BytesOf(_width, rows)), false};
  }
  state.isOpaque = upload.isOpaque && (rows == _height || state.isOpaque);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, _width, rows, GL_RGBA, GL_UNSIGNED_BYTE, upload.rgba.data());
}

}  // namespace Engine
