#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/Texture.h"

namespace Engine {

class FontFace;
struct GlyphBitmap;

/// White pictures of the glyphs that are on screen, drawn on demand and packed into pages. A page leaves memory with
/// the last text that holds it.
class GlyphAtlas final {
 public:
  struct Picture {
    /// None for a glyph without ink.
    TexturePtr page;
    /// In ems from the pen.
    Rect rect;
    Rect uv;
  };

  static GlyphAtlas& Shared();
  /// The size to draw glyphs at that cover so many pixels to the em. Large sizes go in steps, so that a growing text
  /// does not draw its glyphs anew in every frame.
  static int RasterSizeFor(float pixelsPerEm);

  /// `spread` grows the glyph all round, in ems.
  Picture Get(FontFace& face, uint32_t glyph, int rasterSize, float spread);

 private:
  struct Entry {
    std::weak_ptr<Texture> page;
    Rect rect, uv;
  };

  Picture Add(const GlyphBitmap& bitmap, int rasterSize);
  /// Moves the cursor to where a block fits, and gives its page.
  TexturePtr MakeRoom(int width, int height);

  std::map<std::tuple<FontFace*, uint32_t, int, float>, Entry> _entries;
  std::weak_ptr<Texture> _openPage;
  glm::ivec2 _cursor{0};
  int _shelfHeight = 0;
};

}  // namespace Engine
