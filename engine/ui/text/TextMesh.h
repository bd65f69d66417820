#pragma once

#include <optional>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/text/ShapedText.h"

namespace Engine {

/// The quads of a text's glyphs and of their outlines, for one size on screen.
class TextMesh final {
 public:
  struct Settings {
    float fontSize = 0;
    float pixelsPerUnit = 1;
    float outlineWidth = 0;
    /// What lies outside is cut off.
    std::optional<Rect> clip;
  };

  explicit TextMesh(const Settings& settings) : _settings(settings) {}

  /// `origin` is the left end of the line's baseline.
  void AddLine(const ShapedText& text, const TextLine& line, Vec2 origin);
  /// False when the glyphs would now be blurred or needlessly large.
  bool Suits(float pixelsPerUnit) const;
  /// The alpha of `color` also fades the outline, and the colours that tags gave.
  void Draw(Painter& painter, Color color, Color outlineColor) const;

 private:
  struct Quad {
    TexturePtr page;
    Rect rect, uv;
    float baseline = 0;
    float slant = 0;
    std::optional<Color> color;
  };

  std::optional<Quad> MakeQuad(const ShapedText::Glyph& glyph, const CharacterLook& look, Vec2 pen, float spread) const;
  static void DrawQuad(Painter& painter, const Quad& quad, Color color);

  Settings _settings;
  std::vector<Quad> _outlines, _bodies;
};

}  // namespace Engine
