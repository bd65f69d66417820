/*
 * Keeps drawn glyphs so that each combination of face, glyph, size and spread is rasterized once
 * while its page lives. Get looks a glyph up and, on a miss, has the face draw it; Add puts a
 * margin round it and copies it to the place that MakeRoom found. Pages fill in shelves from left
 * to right, and the atlas holds them weakly: the pictures it hands out keep them alive.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <utility>

#include "engine/ui/text/FontFace.h"

namespace Engine {
namespace {

constexpr int PAGE_SIZE = 512;
// A clear pixel all round keeps smooth sampling from cutting the edge or reaching a neighbour.
constexpr int MARGIN = 1;
constexpr float SMALLEST_RASTER = 8;
constexpr float LARGEST_EXACT_RASTER = 32;
constexpr float LARGEST_RASTER = 256;
constexpr float STEPS_PER_DOUBLING = 4;

Pixels WithMargin(const GlyphBitmap& bitmap) {
  Pixels block{.width = bitmap.width + 2 * MARGIN, .height = bitmap.height + 2 * MARGIN};
  block.rgba.reserve(static_cast<size_t>(block.width) * block.height * 4);
  for (int y = -MARGIN; y < bitmap.height + MARGIN; ++y) {
    for (int x = -MARGIN; x < bitmap.width + MARGIN; ++x) {
      const bool isInside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
      const uint8_t alpha = isInside ? bitmap.coverage[y * bitmap.width + x] : 0;
      // White even where it is clear, so that smooth sampling blends the alpha alone and draws no
      // dark fringe.
      block.rgba.insert(block.rgba.end(), {UINT8_MAX, UINT8_MAX, UINT8_MAX, alpha});
    }
  }
  return block;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

int GlyphAtlas::RasterSizeFor(float pixelsPerEm) {
  // Written so that a NaN fails the comparison and gets the smallest size.
  float size = pixelsPerEm > SMALLEST_RASTER ? std::min(pixelsPerEm, LARGEST_RASTER) : SMALLEST_RASTER;
  // Rounds up to the next quarter of a doubling: 40 has a log2 of 5.32, which goes to 5.5 and
  // gives 45.
  if (size > LARGEST_EXACT_RASTER)
    size = std::exp2(std::ceil(std::log2(size) * STEPS_PER_DOUBLING) / STEPS_PER_DOUBLING);
  return static_cast<int>(std::lround(size));
}

GlyphAtlas::Picture GlyphAtlas::Get(FontFace& face, uint32_t glyph, int rasterSize, float spread) {
  const auto key = std::tuple(&face, glyph, rasterSize, spread);
  if (const auto known = _entries.find(key); known != _entries.end()) {
    const Entry& entry = known->second;
    // A glyph without a picture never had a page, so its page counts as expired. Its empty rect
    // tells it apart and saves drawing it again.
    if (!entry.page.expired() || entry.rect.IsEmpty()) return {entry.page.lock(), entry.rect, entry.uv};
  }
  const Picture picture = Add(face.Rasterize(glyph, rasterSize, spread * static_cast<float>(rasterSize)), rasterSize);
  _entries[key] = {picture.page, picture.rect, picture.uv};
  return picture;
}

GlyphAtlas::Picture GlyphAtlas::Add(const GlyphBitmap& bitmap, int rasterSize) {
  const Pixels block = WithMargin(bitmap);
  if (bitmap.coverage.empty() || block.width > PAGE_SIZE || block.height > PAGE_SIZE) return {};

  // This strong pointer is needed: the atlas has only weak ones, and a new page would vanish at
  // once.
  const TexturePtr page = MakeRoom(block.width, block.height);
  page->SetBlock(_cursor.x, _cursor.y, block);
  const Vec2 size(block.width, block.height);
  // The margin belongs to the rect. A glyph 10 pixels wide with left 2, drawn at 32, spans 1/32 to
  // 13/32 ems.
  const Vec2 corner(bitmap.left - MARGIN, bitmap.bottom - MARGIN);
  // Copied before the cursor moves on.
  const Vec2 place(_cursor);
  const auto em = static_cast<float>(rasterSize);
  _cursor.x += block.width;
  _shelfHeight = std::max(_shelfHeight, block.height);
  return {page, {corner / em, (corner + size) / em}, {place / page->Size(), (place + size) / page->Size()}};
}

TexturePtr GlyphAtlas::MakeRoom(int width, int height) {
  // Starts a new shelf above the tallest block of the last one: at x 505, a block 12 wide would
  // end at 517, past 512.
  if (_cursor.x + width > PAGE_SIZE) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
  if (TexturePtr page = _openPage.lock(); page && _cursor.y + height <= PAGE_SIZE) return page;

  // Opening a page is the moment to drop entries whose page is gone, which keeps the map from
  // growing for ever.
  std::erase_if(_entries, [](const auto& entry) { return entry.second.page.expired(); });
  TexturePtr page = Texture::Create(PAGE_SIZE, PAGE_SIZE);
  _openPage = page;
  _cursor = {0, 0};
  _shelfHeight = 0;
  return page;
}

}  // namespace Engine
