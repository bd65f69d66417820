#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A glyph as shaping placed it. Lengths are in ems: multiply by the font size.
struct ShapedGlyph {
  uint32_t id = 0;
  /// The index of the first character it stands for, in the shaped run.
  uint32_t character = 0;
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;
};

/// The coverage of a glyph's pixels, rows from the bottom. `left` and `bottom` are measured from the pen.
struct GlyphBitmap {
  int left = 0;
  int bottom = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

/// One face of a font file. The file is opened when first needed, so that a script nobody reads costs nothing.
class FontFace final {
 public:
  /// `index` picks the face in a file that holds several.
  FontFace(std::string path, int index);
  ~FontFace();

  /// False for every character when the file cannot be read.
  bool Has(char32_t character);
  /// In ems.
  float Advance(char32_t character);
  /// Shapes a run of one script, from left to right whatever the script.
  std::vector<ShapedGlyph> Shape(std::u32string_view run);
  /// Draws a glyph `size` pixels to the em, grown by `spread` pixels all round.
  GlyphBitmap Rasterize(uint32_t glyph, int size, float spread);

 private:
  struct Handles;

  bool Open();

  std::string _path;
  int _index;
  bool _wasTried = false;
  std::unique_ptr<Handles> _handles;
};

}  // namespace Engine
