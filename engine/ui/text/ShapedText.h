#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace Engine {

/// One line of a wrapped text: the characters from `begin` up to `end`, without the line break that ends it.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  /// Without the blanks at its end.
  float width = 0;
  /// These three are distances down from the top of the block.
  float top = 0;
  float baseline = 0;
  float bottom = 0;
};

/// A text broken into lines. It has at least one.
struct TextBlock {
  std::vector<TextLine> lines;
  float width = 0;
  float height = 0;
  /// Some word was wider than a line and had to be cut.
  bool splitsWord = false;
};

/// A text turned into glyphs on one endless line. All lengths are in ems, so shaping once serves every font size and
/// every width that best fit and layout go on to try.
class ShapedText final {
 public:
  static constexpr float NO_WRAP = std::numeric_limits<float>::infinity();

  struct Glyph {
    Font::Choice source;
    uint32_t id = 0;
    size_t character = 0;
    float x = 0;
    float y = 0;
    /// Its size over the text's own.
    float scale = 1;
  };

  /// `fontSize` is what the sizes of tags are compared with. Only a text that `reorders` shows the scripts that run
  /// from right to left that way, line by line.
  ShapedText(RichText text, const Font& font, float fontSize, bool reorders = false);

  TextBlock Wrap(float maxWidth, float lineSpacing) const;
  std::span<const Glyph> GlyphsOf(const TextLine& line) const;
  /// Where the pen stands before a character; the text's length is allowed too.
  float PenAt(size_t character) const { return _pens[character]; }
  /// From the line's left end to the left edge of each of its characters.
  std::vector<float> LeftEdges(const TextLine& line) const;
  /// The same to each place where a caret can stand, from the line's beginning to its end.
  std::vector<float> CaretOffsets(const TextLine& line) const;
  const CharacterLook& LookOf(const Glyph& glyph) const { return _text.looks[glyph.character]; }

 private:
  float ScaleOf(size_t character) const;
  float AdvanceOf(size_t character) const { return _pens[character + 1] - _pens[character]; }
  bool IsRightToLeft(size_t character) const { return character < _levels.size() && _levels[character] % 2 == 1; }
  void ShapeRun(size_t begin, size_t end, Font::Choice source);
  /// Where the line that starts at `begin` has to end, at `limit` at the latest.
  size_t FindLineEnd(size_t begin, size_t limit, float maxWidth) const;
  bool MayStartLine(size_t character) const;
  void AddLine(TextBlock& block, size_t begin, size_t end, float lineSpacing) const;

  RichText _text;
  float _fontSize;
  std::vector<Glyph> _glyphs;
  std::vector<float> _pens;
  /// Empty unless something runs from right to left.
  std::vector<uint8_t> _levels;
  // Found on first need: most labels never wrap.
  mutable std::vector<bool> _lineStarts;
};

}  // namespace Engine
