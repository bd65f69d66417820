#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ImageCodec.h"
#include "engine/core/Math.h"

namespace Engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture for drawing. Pixels are RGBA bytes with straight alpha, in rows from the bottom. Nothing is decoded or
/// sent to the graphics driver until it is needed, so textures also work with no display.
class Texture final {
 public:
  static TexturePtr Create(int width, int height, Color color = Color::CLEAR);
  static TexturePtr Create(Pixels pixels);
  /// From PNG or JPEG bytes; none when they are neither.
  static TexturePtr Decode(std::string_view bytes);
  /// The whole packaged picture at a sprite's path, untrimmed. None, silently, when it is missing.
  static TexturePtr Load(const std::string& path);
  /// A baked atlas page of known size, which is read when first drawn or sent ahead, and of which no copy is kept in
  /// memory.
  static TexturePtr FromFile(std::string file, int width, int height);
  /// Whether pages were made since the last `SendAhead`, and a context thread would take them.
  static bool HasUnsentPages();
  /// Where a context thread takes them, hands it those of the pages not yet drawn or sent that are wanted, so that
  /// their first drawing need not wait for them.
  static void SendAhead(const std::set<const Texture*>& wanted);

  Texture(int width, int height);
  Texture(const Texture&) = delete;
  ~Texture();

  /// Says where a texture came from; nothing depends on it.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return {_width, _height}; }

  const Pixels& GetPixels() const;
  /// Replaces the picture, and with it the size.
  void SetPixels(Pixels pixels);
  /// Coordinates are clamped to the edge.
  Color GetPixel(int x, int y) const;
  /// The bilinear sample at fractions of the size.
  Color Sample(Vec2 uv) const;
  /// The block must lie inside the texture.
  std::vector<Color> GetBlock(int x, int y, int width, int height) const;
  void SetBlock(int x, int y, int width, int height, const std::vector<Color>& colors);
  void SetBlock(int x, int y, const Pixels& block);

  /// The picture repeats beyond its edges instead of stretching them.
  void SetRepeats(bool repeats);

  /// What all living textures take, or will take once drawn.
  static size_t TotalBytes();
  static size_t Count();

  // For the renderer.

  /// Brings the graphics driver's copy up to date and binds it.
  void Bind() const;
  /// As of the last `Bind`.
  bool IsOpaque() const;
  /// Changes whenever the pixels or the way they are sampled do. No two textures share one.
  uint64_t Revision() const;

 private:
  struct State;

  int _width, _height;
  std::string _name;
  std::unique_ptr<State> _state;
};

}  // namespace Engine
