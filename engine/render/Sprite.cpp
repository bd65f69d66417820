/*
 * Makes sprites from baked atlases. A path is split into a folder, whose index is parsed once and
 * kept, and a name, whose entry becomes a sprite when it is asked for. The index refers to sprites
 * and page textures weakly: they are shared while in use, released afterwards and made again on
 * the next request. Positions are in pixels in the index and in fractions in a sprite, and
 * ReadPixels converts them back.
 */
#include "engine/render/Sprite.h"

#include <bit>
#include <cstring>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

/// One picture in the baked index. All but `size`, `pivot` and `border` is in pixels from the bottom left.
struct Entry {
  // `pixels` is the picture's extent before trimming, and `offset` is where the stored part begins
  // within it. `size` is the native size, which may differ from both.
  Vec2 size{0}, pixels{1}, pivot{0.5f}, offset{0};
  Vec4 border{0}, rect{0}, corners{0};
  /// Counted from the stored part's corner; the rectangles as left, bottom, width and height.
  std::vector<Vec2> outline;
  std::vector<Vec4> solid;
  int page = 0;
  // Lets requests share one sprite without the index keeping it, and so its page, in memory.
  std::weak_ptr<const Sprite> sprite;
};

/// As tools/bake/atlas.py writes it.
constexpr std::string_view INDEX_MAGIC = "atlas 1\n";

/// Takes little-endian numbers from the front of the index. Past its end everything reads as nothing, and the index
/// counts as damaged.
class IndexReader final {
 public:
  explicit IndexReader(std::string_view bytes) : _bytes(bytes) {
    // Take copies numbers byte for byte, which is right only where the machine's byte order is
    // that of the index.
    static_assert(std::endian::native == std::endian::little);
    _isDamaged = !_bytes.starts_with(INDEX_MAGIC);
    if (!_isDamaged) _bytes.remove_prefix(INDEX_MAGIC.size());
  }

  template <class Number>
  Number Take() {
    Number number{};
    if (_isDamaged || _bytes.size() < sizeof number) {
      // The flag is never cleared, so after the first failure all reads give zeros. Callers can
      // therefore read on without checks and ask IsWhole once at the end.
      _isDamaged = true;
      return number;
    }
    std::memcpy(&number, _bytes.data(), sizeof number);
    _bytes.remove_prefix(sizeof number);
    return number;
  }

  template <int Length>
  glm::vec<Length, float> TakeVector() {
    glm::vec<Length, float> vector;
    for (int i = 0; i < Length; ++i) vector[i] = Take<float>();
    return vector;
  }

  std::string TakeName() {
    const size_t length = Take<uint16_t>();
    if (_isDamaged || _bytes.size() < length) {
      _isDamaged = true;
      return {};
    }
    std::string name(_bytes.substr(0, length));
    _bytes.remove_prefix(length);
    return name;
  }

  /// A count of things that take at least `bytesEach`, which the rest of the index can hold.
  size_t TakeCount(size_t bytesEach) {
    const size_t count = Take<uint32_t>();
    // Checked before anything is allocated, so a damaged count cannot ask for more than the bytes
    // could hold: with 80 bytes left and 8 for each thing, 10 pass and 11 do not.
    if (count <= _bytes.size() / bytesEach) return count;
    _isDamaged = true;
    return 0;
  }

  template <int Length>
  std::vector<glm::vec<Length, float>> TakeVectors() {
    std::vector<glm::vec<Length, float>> vectors(TakeCount(Length * sizeof(float)));
    for (auto& vector : vectors) vector = TakeVector<Length>();
    return vectors;
  }

  // Bytes left over count as damage too.
  bool IsWhole() const { return !_isDamaged && _bytes.empty(); }

 private:
  std::string_view _bytes;
  bool _isDamaged = false;
};

int Round(float value) { return static_cast<int>(std::lround(value)); }

// Divides by the stored part's size, as Painter::DrawSprite expects outlines and solid rectangles
// in fractions of that part.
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

  /// False, with what could be read, when the index is damaged.
  bool Read(std::string_view bytes) {
    IndexReader reader(bytes);
    pages.resize(reader.TakeCount(2 * sizeof(uint32_t)));
    for (Vec2& page : pages) {
      page.x = static_cast<float>(reader.Take<uint32_t>());
      page.y = static_cast<float>(reader.Take<uint32_t>());
    }
    // The two bytes of a name's length are the least that an entry can take, which is enough to
    // bound the count.
    for (size_t count = reader.TakeCount(sizeof(uint16_t)); count > 0; --count) {
      Entry& entry = sprites[reader.TakeName()];
      // The order and widths of these reads are the format itself, so they can change only
      // together with what writes the index.
      entry.size = reader.TakeVector<2>();
      entry.pixels = reader.TakeVector<2>();
      entry.pivot = reader.TakeVector<2>();
      entry.offset = reader.TakeVector<2>();
      entry.border = reader.TakeVector<4>();
      entry.rect = reader.TakeVector<4>();
      entry.corners = reader.TakeVector<4>();
      entry.page = static_cast<int>(reader.Take<uint32_t>());
      entry.outline = reader.TakeVectors<2>();
      entry.solid = reader.TakeVectors<4>();
    }
    return reader.IsWhole();
  }
};

SpritePtr Sprite::Load(const std::string& path) {
  // "Windows/panel" gives the folder "Windows" and the name "panel". Without a slash the folder is
  // "."; `npos` + 1 wraps to 0 below, so the name is then the whole path.
  const size_t slash = path.find_last_of('/');
  const AtlasPtr atlas = Atlas::Load(slash == path.npos ? "." : path.substr(0, slash));
  return atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
}

SpritePtr Sprite::Create(TexturePtr texture, Vec2 pivot) {
  if (!texture) return nullptr;
  // Initializers in braces run in order, so the size is read before the texture is moved away.
  return std::make_shared<Sprite>(Sprite{.size = texture->Size(), .pivot = pivot, .texture = std::move(texture)});
}

Pixels Sprite::ReadPixels() const {
  const Pixels& page = texture->GetPixels();
  const Vec2 from = uv.min * texture->Size(), stored = uv.Size() * texture->Size();
  // Undoes the trimming: a stored width of 50 that is visible from 0.1 to 0.6 belongs to a picture
  // 100 wide and is copied in at 10.
  const Vec2 whole = stored / visible.Size(), to = visible.min * whole;

  // What was trimmed away is transparent white, like the empty pixels that were kept.
  Pixels pixels{Round(whole.x), Round(whole.y)};
  pixels.rgba.assign(size_t{4} * pixels.width * pixels.height, 255);
  for (size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 0;
  // Copied row by row, because the page and the picture have different widths. Positions went
  // through float fractions and are rounded back to whole pixels.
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
  const auto index = Resources::ReadFile("pictures/" + folder + "/atlas.index");
  // A missing index gives null and is not remembered, so the next call looks for it again.
  return index ? cache[folder] = std::make_shared<Atlas>(folder, *index) : nullptr;
}

Atlas::Atlas(std::string folder, const std::string& index)
    : _folder(std::move(folder)), _index(std::make_unique<Index>()) {
  // A damaged atlas is reported but stays usable for the sprites that were read before the damage.
  if (!_index->Read(index)) Log::Error("The atlas {} is damaged", _folder);
}

// Defined here because destroying the unique_ptr needs the complete Index.
Atlas::~Atlas() = default;

SpritePtr Atlas::GetSprite(const std::string& name) const {
  const auto found = _index->sprites.find(name);
  if (found == _index->sprites.end()) return nullptr;
  // The method is const, but the index behind the pointer is not, so the entry can note the sprite
  // made below.
  Entry& entry = found->second;
  if (SpritePtr known = entry.sprite.lock()) return known;

  // A page number outside the index throws std::out_of_range here, before any texture is loaded.
  const Vec2 pageSize = _index->pages.at(entry.page);
  TexturePtr page = _index->textures[entry.page].lock();
  if (!page) {
    const std::string file = Resources::FileOf(fmt::format("pictures/{}/page-{}.lz4", _folder, entry.page));
    // Noted for the page's other sprites, so that they share one texture while it lives.
    _index->textures[entry.page] = page = Texture::FromFile(file, Round(pageSize.x), Round(pageSize.y));
  }
  // Left and bottom, then width and height, on the page. With an offset of 10, a stored width of
  // 50 and 100 `pixels`, the sprite is visible from 0.1 to 0.6.
  const Vec2 corner{entry.rect.x, entry.rect.y}, stored{entry.rect.z, entry.rect.w};
  // The sprite takes over the local reference to the page, which thus lives at least as long as
  // the sprite.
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

// Sorted by name, as the map is, and without loading a page.
std::vector<std::string> Atlas::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : _index->sprites) names.push_back(name);
  return names;
}

}  // namespace Engine
