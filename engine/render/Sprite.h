#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture in an atlas. It behaves as if it had its whole authored size, though only its visible part is stored.
struct Sprite final {
  /// In a camera's world, as opposed to a canvas, this many units of a sprite's size make one.
  static constexpr float PIXELS_PER_UNIT = 100;

  /// The packaged picture "Folder/name". None, silently, when it is missing.
  static SpritePtr Load(const std::string& path);
  /// Shows a whole texture.
  static SpritePtr Create(TexturePtr texture, Vec2 pivot = Vec2(0.5f));

  /// The untrimmed picture, at its baked resolution.
  Pixels ReadPixels() const;

  std::string path;
  /// The last part of the path.
  std::string name;
  /// The native size.
  Vec2 size{0};
  /// As fractions of the size.
  Vec2 pivot{0.5f};
  /// Left, bottom, right and top of a sliced picture.
  Vec4 border{0};
  /// The part that is not empty, as fractions of the size, and where that lies in the texture.
  Rect visible{{0, 0}, {1, 1}};
  Rect uv{{0, 0}, {1, 1}};
  /// How many of the texture's pixels can be cut off each corner of that part, counter-clockwise from the bottom left.
  Vec4 emptyCorners{0};
  /// As fractions of the visible part: a convex polygon, counter-clockwise, round all that is not empty (when there is
  /// none, the octagon within the empty corners is), and rectangles within which the picture is wholly opaque.
  std::vector<Vec2> outline;
  std::vector<Rect> solid;
  TexturePtr texture;
};

class Atlas;
using AtlasPtr = std::shared_ptr<const Atlas>;

/// The pictures of one folder. A page is in memory only while one of its sprites is held.
class Atlas final {
 public:
  /// None, silently, when the folder has no pictures.
  static AtlasPtr Load(const std::string& folder);

  Atlas(std::string folder, const std::string& index);
  ~Atlas();

  /// None when it is missing.
  SpritePtr GetSprite(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  struct Index;

  std::string _folder;
  std::unique_ptr<Index> _index;
};

}  // namespace Engine
