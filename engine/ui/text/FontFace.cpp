/*
 * Reads one face of a font file through two libraries: HarfBuzz finds, measures and shapes glyphs,
 * and FreeType draws them. Both open the same file and index, so a glyph id that Shape returns can
 * go straight to Rasterize. The public methods call Open first and give an empty answer when it
 * fails. Rasterize draws the body of a glyph and, if it has to grow, a band along its edge, and
 * adds the two together.
 */
#include "engine/ui/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// FreeType takes the stroker's radius in 64ths of a pixel: a spread of 0.4 pixels becomes 25.6,
// rounded to 26.
constexpr float SUBPIXELS = 64;

// Makes a C release function the deleter of a unique_ptr. The function is part of the type, so the
// handle stores nothing but the pointer.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using GlyphHandle = Handle<FT_GlyphRec, FT_Done_Glyph>;

/// Applies one of FreeType's operations that swap a glyph for a new one.
bool Replace(GlyphHandle& glyph, auto operation) {
  // Ownership is given up during the call because FreeType destroys the old glyph itself when it
  // succeeds. When it fails, the pointer still leads to the old glyph, and the handle takes that
  // back.
  FT_Glyph raw = glyph.release();
  const FT_Error error = operation(&raw);
  glyph.reset(raw);
  return error == 0;
}

// Replaces the outline with a stroke along it. The stroke reaches `spread` pixels to both sides
// and leaves the middle of thick parts hollow, which is why Rasterize has to call Fill.
bool Grow(GlyphHandle& glyph, float spread) {
  FT_Stroker raw = nullptr;
  if (FT_Stroker_New(glyph->library, &raw) != 0) return false;
  const Handle<FT_StrokerRec_, FT_Stroker_Done> stroker(raw);
  FT_Stroker_Set(raw, std::lround(spread * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  return Replace(glyph, [raw](FT_Glyph* target) { return FT_Glyph_Stroke(target, raw, true); });
}

/// Draws the glyph in the slot: its body when `spread` is 0, otherwise a band of that half-width along its edge.
GlyphBitmap Draw(FT_GlyphSlot slot, float spread) {
  // Takes a copy out of the slot, so the loaded outline survives and Rasterize can draw it twice.
  FT_Glyph raw = nullptr;
  if (FT_Get_Glyph(slot, &raw) != 0) return {};
  GlyphHandle glyph(raw);
  if (spread > 0 && !Grow(glyph, spread)) return {};
  if (!Replace(glyph, [](FT_Glyph* target) { return FT_Glyph_To_Bitmap(target, FT_RENDER_MODE_NORMAL, {}, true); })) {
    return {};
  }

  // The cast holds because the glyph was turned into a bitmap just above.
  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
  const auto width = static_cast<int>(drawn.bitmap.width);
  const auto height = static_cast<int>(drawn.bitmap.rows);
  // FreeType gives the height of the top row over the baseline. With a top of 20 and 25 rows, the
  // bottom is at -5.
  GlyphBitmap bitmap{.left = drawn.left, .bottom = drawn.top - height, .width = width, .height = height};
  // FreeType's rows run from the top down, so they are read backwards. Rows lie `pitch` bytes
  // apart, which need not equal the width.
  for (int row = height - 1; row >= 0 && width > 0; --row) {
    const uint8_t* pixels = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + width);
  }
  return bitmap;
}

/// Fills the inside of a band with the body that it runs round.
void Fill(GlyphBitmap& band, const GlyphBitmap& body) {
  for (int row = 0; row < body.height; ++row) {
    for (int column = 0; column < body.width; ++column) {
      // Both bitmaps are measured from the pen, so the difference of their corners carries a pixel
      // over: with body.left 2 and band.left 1, column 0 lands on x 1.
      const int x = column + body.left - band.left;
      const int y = row + body.bottom - band.bottom;
      if (x < 0 || y < 0 || x >= band.width || y >= band.height) continue;
      uint8_t& pixel = band.coverage[y * band.width + x];
      // Where the band's inner edge crosses the body, each covers part of a pixel, so the parts
      // are summed and capped: 200 + 100 gives 255.
      pixel = static_cast<uint8_t>(std::min(pixel + body.coverage[row * body.width + column], UINT8_MAX));
    }
  }
}

}  // namespace

struct FontFace::Handles {
  // Declared before the face so that it is destroyed after it: FT_Done_FreeType also frees the
  // faces still open, and FT_Done_Face would then free one twice.
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;
  Handle<FT_FaceRec, FT_Done_Face> outlines;
  Handle<hb_font_t, hb_font_destroy> shaper;
  float emsPerUnit = 0;
};

FontFace::FontFace(std::string path, int index) : _path(std::move(path)), _index(index) {}

FontFace::~FontFace() = default;

bool FontFace::Open() {
  // The attempt is noted before it is made, so an unreadable file is logged once and not tried
  // again for each character.
  if (std::exchange(_wasTried, true)) return _handles != nullptr;

  auto handles = std::make_unique<Handles>();
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  const bool isOpen = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, _path.c_str(), _index, &outlines) == 0;
  // Handed over before the check, so that a library without a face is released on failure too.
  handles->library.reset(library);
  handles->outlines.reset(outlines);
  if (!isOpen) {
    Log::Error("Font file cannot be read! path[{}]", _path);
    return false;
  }

  // These two handles may go at the end of the method: the HarfBuzz font keeps its face alive, and
  // the face keeps the file's data.
  const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(_path.c_str()));
  const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), _index));
  handles->shaper.reset(hb_font_create(face.get()));
  // A new HarfBuzz font measures in the face's own units. With 1000 units to the em, an advance of
  // 600 becomes 0.6.
  handles->emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face.get()));
  _handles = std::move(handles);
  return true;
}

bool FontFace::Has(char32_t character) {
  hb_codepoint_t glyph = 0;
  return Open() && hb_font_get_nominal_glyph(_handles->shaper.get(), character, &glyph);
}

// The advance of the character standing alone. Kerning and joined forms show up only in Shape.
float FontFace::Advance(char32_t character) {
  hb_codepoint_t glyph = 0;
  if (!Open() || !hb_font_get_nominal_glyph(_handles->shaper.get(), character, &glyph)) return 0;
  return static_cast<float>(hb_font_get_glyph_h_advance(_handles->shaper.get(), glyph)) * _handles->emsPerUnit;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view run) {
  if (!Open()) return {};
  const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const auto length = static_cast<int>(run.size());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(run.data()), length, 0, length);
  // Must be set before the guess below, which fills in just what is still unset. Left to right
  // also keeps the character indices from going down, and ShapedText relies on that order.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Left open, the language would come from the process's locale and pick other letter forms on another machine.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer.get());
  // Early readers should see an f and an i, not one joined sign.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(_handles->shaper.get(), buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  const auto inEms = [this](hb_position_t units) { return static_cast<float>(units) * _handles->emsPerUnit; };
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, this field holds a glyph id and no longer a character.
    glyphs.push_back({.id = infos[i].codepoint,
                      .character = infos[i].cluster,
                      .advance = inEms(positions[i].x_advance),
                      .offsetX = inEms(positions[i].x_offset),
                      .offsetY = inEms(positions[i].y_offset)});
  }
  return glyphs;
}

GlyphBitmap FontFace::Rasterize(uint32_t glyph, int size, float spread) {
  if (!Open()) return {};
  FT_Face face = _handles->outlines.get();
  if (FT_Set_Pixel_Sizes(face, 0, size) != 0) return {};
  // Without hinting, the outline keeps the proportions that the advances in ems were measured for.
  // Embedded bitmaps are refused because they have no outline to stroke.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

  GlyphBitmap body = Draw(face->glyph, 0);
  // A blank has no pixels and needs no band.
  if (spread <= 0 || body.coverage.empty()) return body;
  GlyphBitmap band = Draw(face->glyph, spread);
  Fill(band, body);
  return band;
}

}  // namespace Engine
