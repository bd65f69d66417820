/*
 * Lays a text out once as a single line of glyphs and then cuts lines from it without shaping
 * again. The constructor splits the characters into runs of one face, spread and scale, and
 * ShapeRun records the glyphs and the pen position at each character boundary. Wrap measures lines
 * as differences of those positions. Text keeps its reading order throughout; LeftEdges and
 * CaretOffsets work out the visual order for one line at a time.
 */
#include "engine/ui/text/ShapedText.h"

#include <algorithm>

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Unicode.h"

namespace Engine {
namespace {

// A text must still fit a rectangle that was sized from its own width, whatever the rounding on the way.
constexpr float WIDTH_TOLERANCE = 0.005f;

}  // namespace

ShapedText::ShapedText(RichText text, const Font& font, float fontSize, bool reorders)
    : _text(std::move(text)), _fontSize(fontSize), _pens(_text.characters.size() + 1) {
  if (reorders) _levels = Unicode::FindDirectionLevels(_text.characters);
  for (size_t index = 0; index < _levels.size(); ++index) {
    // Runs are shaped from left to right, so HarfBuzz does not mirror brackets itself. It has to
    // happen before a face is chosen, as the mirrored character is the one drawn.
    if (IsRightToLeft(index)) _text.characters[index] = Unicode::Mirror(_text.characters[index]);
  }

  const auto sourceOf = [&](size_t index) { return font.Choose(_text.characters[index], _text.looks[index].style); };
  const size_t length = _text.characters.size();
  for (size_t begin = 0, end = 0; begin < length; begin = end) {
    const Font::Choice source = sourceOf(begin);
    // A change of colour does not end a run, since LookOf finds the colour through the glyph's
    // character.
    for (end = begin + 1; end < length && sourceOf(end) == source && ScaleOf(end) == ScaleOf(begin);) ++end;
    ShapeRun(begin, end, source);
  }
}

// A tag of size 40 in a text of size 20 gives 2. Without a usable size on either side, the scale
// is 1.
float ShapedText::ScaleOf(size_t character) const {
  const float size = _text.looks[character].size;
  return size > 0 && _fontSize > 0 ? size / _fontSize : 1;
}

// Runs must come in order, because each starts from the pen position that the one before it left
// at `begin`. Without a face the characters take no room.
void ShapedText::ShapeRun(size_t begin, size_t end, Font::Choice source) {
  const float scale = ScaleOf(begin);
  float pen = _pens[begin];
  // Pens up to this index are final. If one glyph stands for characters 0 and 1 and moves the pen
  // to 0.6, the next glyph, at character 2, sets pens 1 and 2 to 0.6: the first character gets the
  // whole advance and the second none.
  size_t placed = begin;
  const auto placeUpTo = [&](size_t character) {
    while (placed < character) _pens[++placed] = pen;
  };
  if (source.face) {
    for (const ShapedGlyph& glyph :
         source.face->Shape(std::u32string_view(_text.characters).substr(begin, end - begin))) {
      const size_t character = begin + glyph.character;
      placeUpTo(character);
      // The offsets shift this glyph alone and leave the pen where it is.
      _glyphs.push_back({source, glyph.id, character, pen + glyph.offsetX * scale, glyph.offsetY * scale, scale});
      pen += glyph.advance * scale;
    }
  }
  placeUpTo(end);
}

TextBlock ShapedText::Wrap(float maxWidth, float lineSpacing) const {
  TextBlock block;
  const std::u32string& characters = _text.characters;
  // Runs up to and including the text's length, so an empty text gets a line and "a\n" gets a
  // second, empty one. The step at the end of each turn skips the line break.
  for (size_t begin = 0; begin <= characters.size(); ++begin) {
    const size_t paragraphEnd = std::min(characters.find(U'\n', begin), characters.size());
    do {
      const size_t end = FindLineEnd(begin, paragraphEnd, maxWidth);
      // A line that ends inside its paragraph, where no line may start, has cut a word.
      block.splitsWord |= end < paragraphEnd && !MayStartLine(end);
      AddLine(block, begin, end, lineSpacing);
      begin = end;
    } while (begin < paragraphEnd);
  }
  return block;
}

size_t ShapedText::FindLineEnd(size_t begin, size_t limit, float maxWidth) const {
  // Blanks may hang over the edge, and an accent, which takes no room, stays with its letter.
  const auto overflows = [&](size_t index) {
    return _pens[index + 1] - _pens[begin] > maxWidth + WIDTH_TOLERANCE && _pens[index + 1] > _pens[index] &&
           !Unicode::IsWhiteSpace(_text.characters[index]);
  };
  // The first character is accepted however wide it is. Each line thus takes at least one, and
  // Wrap comes to an end.
  size_t firstOutside = std::min(begin + 1, limit);
  while (firstOutside < limit && !overflows(firstOutside)) ++firstOutside;
  if (firstOutside == limit) return limit;

  // Looks back from the first character that does not fit. If characters are 0.5 wide and the
  // limit is 2, "ab cd" overflows at index 4; no line may start there, so the line ends at 3,
  // before the c.
  for (size_t end = firstOutside; end > begin; --end) {
    if (MayStartLine(end)) return end;
  }
  return firstOutside;
}

bool ShapedText::MayStartLine(size_t character) const {
  // Found for the whole text at once and kept, as Wrap may be called again with other widths.
  if (_lineStarts.empty()) _lineStarts = Unicode::FindLineStarts(_text.characters);
  return _lineStarts[character];
}

void ShapedText::AddLine(TextBlock& block, size_t begin, size_t end, float lineSpacing) const {
  // Starts at 0 so that a line of small characters gets a small height. An empty line has the
  // height of the text's own size.
  float scale = begin < end ? 0 : 1;
  for (size_t index = begin; index < end; ++index) scale = std::max(scale, ScaleOf(index));
  size_t inkEnd = end;
  while (inkEnd > begin && Unicode::IsWhiteSpace(_text.characters[inkEnd - 1])) --inkEnd;

  const float top =
      block.lines.empty() ? 0 : block.lines.back().top + (block.height - block.lines.back().top) * lineSpacing;
  block.lines.push_back({.begin = begin,
                         .end = end,
                         .width = _pens[inkEnd] - _pens[begin],
                         .top = top,
                         .baseline = top + Font::ASCENT * scale,
                         .bottom = top + Font::LINE_HEIGHT * scale});
  block.width = std::max(block.width, block.lines.back().width);
  block.height = block.lines.back().bottom;
}

std::vector<float> ShapedText::LeftEdges(const TextLine& line) const {
  std::vector<float> edges(line.end - line.begin);
  if (_levels.empty()) {
    for (size_t index = 0; index < edges.size(); ++index) edges[index] = _pens[line.begin + index] - _pens[line.begin];
    return edges;
  }
  // The blanks at the end of a line hang over the edge towards which it runs.
  const bool hangsLeft = !edges.empty() && IsRightToLeft(line.end - 1);
  // Starts left of the line's edge by the width of the blanks: with a width of 2 and advances of
  // 2.3 in all, the pen starts at -0.3.
  float pen = hangsLeft ? line.width - (_pens[line.end] - _pens[line.begin]) : 0;
  // The order is counted from the line's beginning. Neighbours on screen need not be neighbours in
  // the text, so advances are added up instead of taking pen differences.
  for (const int32_t index : Unicode::VisualOrder(std::span(_levels).subspan(line.begin, edges.size()))) {
    edges[index] = pen;
    pen += AdvanceOf(line.begin + index);
  }
  return edges;
}

std::vector<float> ShapedText::CaretOffsets(const TextLine& line) const {
  const std::vector<float> edges = LeftEdges(line);
  if (edges.empty()) return {0};
  // A caret stands where the character before it ends.
  std::vector<float> offsets{edges.front() + (IsRightToLeft(line.begin) ? AdvanceOf(line.begin) : 0)};
  for (size_t character = line.begin; character < line.end; ++character) {
    // A character that runs from right to left ends at its left edge. With an edge at 1 and an
    // advance of 0.5, the caret stands at 1, otherwise at 1.5.
    offsets.push_back(edges[character - line.begin] + (IsRightToLeft(character) ? 0 : AdvanceOf(character)));
  }
  return offsets;
}

// The binary search needs glyphs in the order of their characters, which shaping the runs in turn
// from left to right provides. The span points into this object and must not outlive it.
std::span<const ShapedText::Glyph> ShapedText::GlyphsOf(const TextLine& line) const {
  return {std::ranges::lower_bound(_glyphs, line.begin, {}, &Glyph::character),
          std::ranges::lower_bound(_glyphs, line.end, {}, &Glyph::character)};
}

}  // namespace Engine
