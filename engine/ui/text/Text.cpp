/*
 * Turns a label's text into quads in three stages: characters are shaped, broken into lines at the
 * shown size, then made into a mesh. Each stage is worked out when a measurement, a caret or
 * `Draw` first needs it, and is kept in `_typeset`, which const methods fill too. Setters drop
 * everything and ask for a new layout, a changed rectangle drops the lines, and scrolling drops
 * just the mesh. Whatever reads lines goes through `Fitted`, which brings the first two stages up
 * to date.
 */
#include "engine/ui/text/Text.h"

#include <glm/common.hpp>

#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextMesh.h"

namespace Engine {
namespace {

// Room for the caret beside the last character of a scrolled text.
constexpr float CARET_MARGIN = 4;

}  // namespace

/// What has been worked out so far. Each stage is dropped when something it depends on changes.
struct Text::Typeset {
  // Wraps and measures in ems, so one shaping serves each size that best fit tries.
  ShapedText shaped;
  /// Layout asks for these over and over. The height is for `measuredWidth`.
  std::optional<float> preferredWidth, preferredHeight;
  float measuredWidth = 0;
  /// The lines at the shown size.
  std::optional<TextBlock> block;
  float size = 0;
  std::optional<TextMesh> mesh;
};

Text::Text() = default;

// Defined here because the unique_ptr can only delete a `Typeset` whose definition is known.
Text::~Text() = default;

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", _text);
  fields("font", _fontName);
  fields("fontSize", _fontSize);
  fields("fontStyle", _fontStyle);
  fields("alignment", _alignment);
  fields("lineSpacing", _lineSpacing);
  fields("wrap", _wraps);
  fields("richText", _isRich);
  fields("bestFit", _isBestFit);
  fields("minFontSize", _minFontSize);
  fields("outlineWidth", _outlineWidth);
  fields("outlineColor", _outlineColor);
}

// Shaping waits until it is needed, so the new font is in place by then. An unknown name leaves
// `_font` at the previous font.
void Text::OnFieldsChanged() {
  Invalidate();
  const Font* font = Font::Find(_fontName);
  if (!font) throw FieldError("there is no font " + _fontName);
  _font = font;
}

void Text::OnEnable() { Layout::MarkDirty(GetNode()); }

void Text::OnDisable() { Layout::MarkDirty(GetNode()); }

void Text::OnRectChanged() { ForgetLines(); }

template <class T>
void Text::Change(T& setting, T value) {
  if (setting == value) return;
  setting = std::move(value);
  Invalidate();
}

void Text::SetText(std::string text) { Change(_text, std::move(text)); }

// The name is kept in step for `Describe`. The label doesn't own the font, which must outlive its
// use here.
void Text::SetFont(const Font& font) {
  _fontName = font.GetName();
  Change(_font, &font);
}

void Text::SetFontSize(int size) { Change(_fontSize, size); }

void Text::SetFontStyle(FontStyle style) { Change(_fontStyle, style); }

void Text::SetAlignment(TextAnchor alignment) { Change(_alignment, alignment); }

void Text::SetBestFit(bool isBestFit) { Change(_isBestFit, isBestFit); }

void Text::SetWraps(bool wraps) { Change(_wraps, wraps); }

void Text::SetRichText(bool isRich) { Change(_isRich, isRich); }

void Text::SetReorders(bool reorders) { Change(_reorders, reorders); }

void Text::Invalidate() {
  _typeset.reset();
  Layout::MarkDirty(GetNode());
}

// The shaping doesn't depend on the rectangle and stays. The old mesh stays until `Fitted` makes
// new lines.
void Text::ForgetLines() {
  if (_typeset) _typeset->block.reset();
}

Text::Typeset& Text::Shaped() const {
  if (!_typeset) {
    RichText characters = _isRich ? RichText::Parse(_text, _fontStyle) : RichText::Plain(_text, _fontStyle);
    _typeset =
        std::make_unique<Typeset>(ShapedText(std::move(characters), *_font, static_cast<float>(_fontSize), _reorders));
  }
  return *_typeset;
}

Text::Typeset& Text::Fitted() const {
  Typeset& typeset = Shaped();
  if (!typeset.block) {
    const int size = std::max(_isBestFit ? BestFontSize() : _fontSize, 1);
    typeset.size = static_cast<float>(size);
    typeset.block = typeset.shaped.Wrap(WrapWidthInEms(size), _lineSpacing);
    typeset.mesh.reset();
  }
  return typeset;
}

// A rectangle 200 wide at font size 40 holds 5 ems. Without a positive width nothing is wrapped.
float Text::WrapWidthInEms(int fontSize) const {
  const float width = GetNode().Size().x;
  return _wraps && width > 0 && fontSize > 0 ? width / static_cast<float>(fontSize) : ShapedText::NO_WRAP;
}

// Wraps on trial and keeps nothing. It must use `Shaped`, since `Fitted` itself gets here through
// `BestFontSize`. An overflow of less than one unit is tolerated.
bool Text::FitsAt(int fontSize) const {
  const TextBlock block = Shaped().shaped.Wrap(WrapWidthInEms(fontSize), _lineSpacing);
  const Vec2 spare = GetNode().Size() - Vec2(block.width, block.height) * static_cast<float>(fontSize);
  return !block.splitsWord && spare.x > -1 && spare.y > -1;
}

// Halves the range between a size taken as fitting and one that is too large. From 10 and 40 it
// tries 25, then 32 if that fits, until the two are neighbours. The minimum isn't tested, so it is
// returned even if the text overflows.
int Text::BestFontSize() const {
  if (FitsAt(_fontSize)) return _fontSize;
  int chosen = std::min(_minFontSize, _fontSize);
  for (int tooLarge = _fontSize; chosen + 1 < tooLarge;) {
    const int middle = (chosen + tooLarge) / 2;
    (FitsAt(middle) ? chosen : tooLarge) = middle;
  }
  return chosen;
}

int Text::ShownFontSize() const { return static_cast<int>(Fitted().size); }

float Text::PreferredWidth() const {
  Typeset& typeset = Shaped();
  if (!typeset.preferredWidth) {
    typeset.preferredWidth =
        typeset.shaped.Wrap(ShapedText::NO_WRAP, _lineSpacing).width * static_cast<float>(_fontSize);
  }
  return *typeset.preferredWidth;
}

float Text::PreferredHeight() const {
  Typeset& typeset = Shaped();
  const float width = WrapWidthInEms(_fontSize);
  // The exchange comes first so that the new width is recorded even when there is no height yet.
  if (std::exchange(typeset.measuredWidth, width) != width || !typeset.preferredHeight) {
    typeset.preferredHeight = typeset.shaped.Wrap(width, _lineSpacing).height * static_cast<float>(_fontSize);
  }
  return *typeset.preferredHeight;
}

Vec2 Text::LineOrigin(size_t line) const {
  const Typeset& typeset = Fitted();
  const Rect rect = GetNode().LocalRect();
  const TextLine& metrics = typeset.block->lines[line];
  const Vec2 spare = rect.Size() - Vec2(metrics.width, typeset.block->height) * typeset.size;
  const Vec2 inset = spare * SpareRoomShare(_alignment);
  return Vec2(rect.min.x + inset.x, rect.max.y - inset.y - metrics.baseline * typeset.size) + _scroll;
}

Rect Text::LocalBounds() const {
  const Typeset& typeset = Fitted();
  const Rect rect = GetNode().LocalRect();
  // A scrolled text's mesh is clipped to the rectangle.
  if (_isScrolled) return rect;
  const Vec2 size = Vec2(typeset.block->width, typeset.block->height) * typeset.size;
  const Vec2 inset = (rect.Size() - size) * SpareRoomShare(_alignment);
  const Vec2 corner(rect.min.x + inset.x, rect.max.y - inset.y - size.y);
  return {corner - _outlineWidth, corner + size + _outlineWidth};
}

Rect Text::CaretRect(size_t place) const {
  const Typeset& typeset = Fitted();
  const std::vector<TextLine>& lines = typeset.block->lines;
  // Takes the last line that begins at or before the place: with lines from 0, 5 and 9, place 5 is
  // on the second. A place past the text is cut to the last line's end below.
  const auto line = std::ranges::upper_bound(lines, place, {}, &TextLine::begin) - 1;
  const float advance = typeset.shaped.CaretOffsets(*line)[std::min(place, line->end) - line->begin];
  const Vec2 pen = LineOrigin(line - lines.begin()) + Vec2(advance * typeset.size, 0);
  return {pen - Vec2(0, line->bottom - line->baseline) * typeset.size,
          pen + Vec2(0, line->baseline - line->top) * typeset.size};
}

size_t Text::PlaceNearest(Vec2 point) const {
  const Typeset& typeset = Fitted();
  const std::vector<TextLine>& lines = typeset.block->lines;
  size_t index = 0;
  while (index + 1 < lines.size() && point.y < CaretRect(lines[index].begin).min.y) ++index;

  // The end of a wrapped line is the beginning of the next one.
  const TextLine& line = lines[index];
  // With lines from 0 and 5 the first keeps places 0 to 4, so the caret stays on the line pointed
  // at.
  const size_t last = index + 1 < lines.size() ? lines[index + 1].begin - 1 : line.end;
  std::vector<float> offsets = typeset.shaped.CaretOffsets(line);
  offsets.resize(last - line.begin + 1);
  const auto [left, right] = std::ranges::minmax(offsets);
  const float x = std::clamp((point.x - LineOrigin(index).x) / typeset.size, left, right);
  // Of places that coincide the last is taken, which is the one after a letter's accents.
  const auto nearest = std::ranges::min_element(offsets.rbegin(), offsets.rend(), {},
                                                [x](float offset) { return std::abs(offset - x); });
  return last - static_cast<size_t>(nearest - offsets.rbegin());
}

void Text::ScrollTo(size_t place) {
  _isScrolled = true;
  // With no scroll set, `CaretRect` gives unscrolled positions.
  const Vec2 previous = std::exchange(_scroll, Vec2(0));
  Rect view = GetNode().LocalRect();
  view.max.x -= CARET_MARGIN;
  const Rect caret = CaretRect(place);
  const Rect content = CaretRect(0).Union(CaretRect(SIZE_MAX)).Union(caret);

  // Stay where it was if possible, but never leave room unused that hidden text could fill.
  _scroll = glm::clamp(previous, glm::min(view.max - content.max, 0.f), glm::max(view.min - content.min, 0.f));
  // The caret has the last word. With a view from 0 to 196, text up to 300 and a caret at 250, a
  // scroll of 0 becomes -54.
  _scroll = glm::min(glm::max(_scroll, view.min - caret.min), view.max - caret.max);
  if (_wraps) _scroll.x = 0;
  if (Fitted().block->lines.size() == 1) _scroll.y = 0;
  // Glyph positions and clipping are fixed in the quads, so they must be built again.
  Fitted().mesh.reset();
}

void Text::BuildMesh(float pixelsPerUnit) {
  Typeset& typeset = Fitted();
  TextMesh mesh({.fontSize = typeset.size,
                 .pixelsPerUnit = pixelsPerUnit,
                 .outlineWidth = _outlineWidth,
                 .clip = _isScrolled ? std::optional(GetNode().LocalRect()) : std::nullopt});
  for (size_t line = 0; line < typeset.block->lines.size(); ++line) {
    mesh.AddLine(typeset.shaped, typeset.block->lines[line], LineOrigin(line));
  }
  typeset.mesh = std::move(mesh);
}

void Text::Draw(Painter& painter) {
  // This refers to the stored optional, so it sees the mesh that `BuildMesh` puts there.
  const std::optional<TextMesh>& mesh = Fitted().mesh;
  if (!mesh || !mesh->Suits(painter.PixelsPerUnit())) BuildMesh(painter.PixelsPerUnit());
  mesh->Draw(painter, GetColor(), _outlineColor);
}

}  // namespace Engine
