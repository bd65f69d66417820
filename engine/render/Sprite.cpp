#include "engine/render/Sprite.h"

#include <cstring>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

/// One picture in the baked index. All but `size`, `pivot` and `border` is in pixels from the bottom left.
struct Entry {
  Vec2 size{0}, pixels{1}, pivot{0.5f}, offset{0};
  Vec4 border{0}, rect{0}, corners{0};
  /// Counted from the stored part's corner; the rectangles as left, bottom, width and height.
  std::vector<Vec2> outline;
  std::vector<Vec4> solid;
  int page = 0;
  std::weak_ptr<const Sprite> sprite;

  void Describe(Fields& fields) {
    fields("size", size);
    fields("pixels", pixels);
    fields("pivot", pivot);
    fields("offset", offset);
    fields("border", border);
    fields("rect", rect);
    fields("corners", corners);
    fields("outline", outline);
    fields("solid", solid);
    fields("page", page);
  }
};

int Round(float value) { return static_cast<int>(std::lround(value)); }

std::vector<Vec2> Fractions(const std::vector<Vec2>& points, Vec2 stored) {
  std::vector<Vec2> fractions;
  for (Vec2 point : points) fractions.push_back(point / stored);
  return fractions;
}

std::vector<Rect> Fractions(const std::vector<Vec4>& rects, Vec2 stored) {
  std::vector<Rect> fractions;
  for (const Vec4& rect : rects)
    fractions.push_back({Vec2(rect.x, rect.y) / stored, Vec2(rect.x + rect.z, rect.y + rect.w) / stored});
  return fractions;
}

}  // namespace

struct Atlas::Index {
  std::vector<Vec2> pages;
  std::map<std::string, Entry> sprites;
  std::map<int, std::weak_ptr<Texture>> textures;

  void Describe(Fields& fields) {
    fields("pages", pages);
    fields("sprites", sprites);
  }
};

SpritePtr Sprite::Load(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const AtlasPtr atlas = Atlas::Load(slash == path.npos ? "." : path.substr(0, slash));
  return atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
}

SpritePtr Sprite::Create(TexturePtr texture, Vec2 pivot) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(Sprite{.size = texture->Size(), .pivot = pivot, .texture = std::move(texture)});
}

Pixels Sprite::ReadPixels() const {
  const Pixels& page = texture->GetPixels();
  const Vec2 from = uv.min * texture->Size(), stored = uv.Size() * texture->Size();
  const Vec2 whole = stored / visible.Size(), to = visible.min * whole;

  // What was trimmed away is transparent white, like the empty pixels that were kept.
  Pixels pixels{Round(whole.x), Round(whole.y)};
  pixels.rgba.assign(size_t{4} * pixels.width * pixels.height, 255);
  for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 0;
  for (int row = 0; row < Round(stored.y); ++row) {
    std::memcpy(&pixels.rgba[size_t{4} * ((Round(to.y) + row) * pixels.width + Round(to.x))],
                &page.rgba[size_t{4} * ((Round(from.y) + row) * page.width + Round(from.x))],
                size_t{4} * Round(stored.x));
  }
  return pixels;
}

AtlasPtr Atlas::Load(const std::string& folder) {
  // An index is small and holds no page, so it is kept.
  static std::map<std::string, AtlasPtr> cache;
  if (const auto known = cache.find(folder); known != cache.end()) return known->second;
  const auto index = Resources::ReadFile("pictures/" + folder + "/atlas.json");
  return index ? cache[folder] = std::make_shared<Atlas>(folder, *index) : nullptr;
}

Atlas::Atlas(std::string folder, const std::string& index)
    : _folder(std::move(folder)), _index(std::make_unique<Index>()) {
  if (std::string error; !FromJson(index, *_index, &error)) Log::Error("The atlas {} is damaged: {}", _folder, error);
}

Atlas::~Atlas() = default;

SpritePtr Atlas::GetSprite(const std::string& name) const {
  const auto found = _index->sprites.find(name);
  if (found == _index->sprites.end()) return nullptr;
  Entry& entry = found->second;
  if (SpritePtr known = entry.sprite.lock()) return known;

  const Vec2 pageSize = _index->pages.at(entry.page);
  TexturePtr page = _index->textures[entry.page].lock();
  if (!page) {
    const std::string file = Resources::FileOf(fmt::format("pictures/{}/page-{}.lz4", _folder, entry.page));
    _index->textures[entry.page] = page = Texture::FromFile(file, Round(pageSize.x), Round(pageSize.y));
  }
  const Vec2 corner{entry.rect.x, entry.rect.y}, stored{entry.rect.z, entry.rect.w};
  const auto sprite = std::make_shared<const Sprite>(Sprite{
      .path = _folder == "." ? name : _folder + "/" + name,
      .name = name,
      .size = entry.size,
      .pivot = entry.pivot,
      .border = entry.border,
      .visible = {entry.offset / entry.pixels, (entry.offset + stored) / entry.pixels},
      .uv = {corner / pageSize, (corner + stored) / pageSize},
      .emptyCorners = entry.corners,
      .outline = Fractions(entry.outline, stored),
      .solid = Fractions(entry.solid, stored),
      .texture = std::move(page),
  });
  entry.sprite = sprite;
  return sprite;
}

std::vector<std::string> Atlas::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : _index->sprites) names.push_back(name);
  return names;
}

}  // namespace Engine
