/*
 * Makes a quad for each visible glyph, and a wider one behind it when there is an outline, then
 * draws them from glyph atlas pages. `AddLine` fixes position, clipping and raster size, so a
 * change to these needs a new mesh, while the label's and the outline's colours are given at each
 * `Draw`.
 */
#include "engine/ui/text/TextMesh.h"

#include <array>

#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr float ITALIC_SLANT = 0.2f;

}  // namespace

// Compares raster sizes rather than scales, so a new scale that leads to the same raster size
// keeps the mesh.
bool TextMesh::Suits(float pixelsPerUnit) const {
  return GlyphAtlas::RasterSizeFor(_settings.fontSize * pixelsPerUnit) ==
         GlyphAtlas::RasterSizeFor(_settings.fontSize * _settings.pixelsPerUnit);
}

void TextMesh::AddLine(const ShapedText& text, const TextLine& line, Vec2 origin) {
  const std::vector<float> edges = text.LeftEdges(line);
  for (const ShapedText::Glyph& glyph : text.GlyphsOf(line)) {
    const CharacterLook& look = text.LookOf(glyph);
    // The edge is where the character stands in the line as shown. The rest is the glyph's offset
    // from its character's own pen, which reordering leaves alone.
    const float x = edges[glyph.character - line.begin] + glyph.x - text.PenAt(glyph.character);
    const Vec2 pen = origin + Vec2(x, glyph.y) * _settings.fontSize;
    if (auto body = MakeQuad(glyph, look, pen, 0)) _bodies.push_back(std::move(*body));
    if (_settings.outlineWidth <= 0) continue;
    if (auto outline = MakeQuad(glyph, look, pen, _settings.outlineWidth)) _outlines.push_back(std::move(*outline));
  }
}

std::optional<TextMesh::Quad> TextMesh::MakeQuad(const ShapedText::Glyph& glyph, const CharacterLook& look, Vec2 pen,
                                                 float spread) const {
  const float em = _settings.fontSize * glyph.scale;
  const GlyphAtlas::Picture picture =
      GlyphAtlas::Shared().Get(*glyph.source.face, glyph.id, GlyphAtlas::RasterSizeFor(em * _settings.pixelsPerUnit),
                               glyph.source.spread + spread / em);
  const Rect whole{pen + picture.rect.min * em, pen + picture.rect.max * em};
  const Rect shown = _settings.clip ? whole.Intersection(*_settings.clip) : whole;
  if (!picture.page || shown.IsEmpty()) return std::nullopt;

  // A clipped quad gets the matching part of the picture, so the glyph is cut instead of squeezed.
  const auto uvAt = [&](Vec2 point) { return picture.uv.At((point - whole.min) / whole.Size()); };
  return Quad{.page = picture.page,
              .rect = shown,
              .uv = {uvAt(shown.min), uvAt(shown.max)},
              .baseline = pen.y,
              .slant = IsItalic(look.style) ? ITALIC_SLANT : 0,
              .color = look.color};
}

void TextMesh::Draw(Painter& painter, Color color, Color outlineColor) const {
  const Color fade = Color::WHITE.WithAlpha(color.a);
  // Outlines all go first, or one glyph's outline would cover its neighbour's body.
  for (const Quad& quad : _outlines) DrawQuad(painter, quad, outlineColor * fade);
  for (const Quad& quad : _bodies) DrawQuad(painter, quad, quad.color ? *quad.color * fade : color);
}

void TextMesh::DrawQuad(Painter& painter, const Quad& quad, Color color) {
  static constexpr std::array<uint16_t, 6> TRIANGLES = {0, 1, 2, 0, 2, 3};
  const auto corner = [&](float x, float y) {
    Vec2 position = quad.rect.At({x, y});
    // Leans about the baseline: with a slant of 0.2, a corner 10 above it moves 2 to the right,
    // and one below it moves left.
    position.x += (position.y - quad.baseline) * quad.slant;
    return Vertex{position, quad.uv.At({x, y}), color};
  };
  painter.DrawTriangles(quad.page.get(), std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, TRIANGLES);
}

}  // namespace Engine
