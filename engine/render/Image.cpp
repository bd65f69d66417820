/*
 * Turns a node's rectangle and a sprite or texture into triangles, by a path that depends on the
 * image's type: stretched whole, stretched in nine cells, or cut to a fill amount. Filled shapes
 * are convex polygons in fractions of the drawn rectangle; they are cut along lines first and
 * turned into positions and texture coordinates last. Round corners are a mesh of their own, which
 * both image classes share.
 */
#include "engine/render/Image.h"

namespace Engine {
namespace {

using Polygon = std::vector<Vec2>;

// Takes the place of a missing sprite. Its size of one keeps DrawnRect from dividing by zero, and
// makes a square when the aspect is preserved.
const Sprite PLAIN{.size = Vec2(1)};

/// The part of a convex polygon on the side of a line through `point` that `normal` points to.
Polygon Cut(const Polygon& polygon, Vec2 point, Vec2 normal) {
  // The dot product with the normal: positive on the side that is kept, zero on the line itself,
  // which counts as kept.
  const auto side = [=](Vec2 p) { return (p.x - point.x) * normal.x + (p.y - point.y) * normal.y; };
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    if (side(from) >= 0) kept.push_back(from);
    // An edge that crosses the line adds the crossing point. With sides 1 and -3 it lies at 1 / (1
    // + 3), a quarter of the way. One side is negative and the other is not, so the divisor cannot
    // be zero.
    if ((side(from) >= 0) != (side(to) >= 0)) kept.push_back(Lerp(from, to, side(from) / (side(from) - side(to))));
  }
  return kept;
}

/// Draws a convex part of a sprite, given in fractions of its size.
void DrawPart(Painter& painter, const Sprite& sprite, const Rect& rect, const Polygon& part, Color color) {
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  for (Vec2 point : part) {
    // The point is a fraction of the whole sprite, but `uv` covers the visible part alone, so it
    // is rescaled: with a visible part from 0.2 to 0.6, the point 0.3 lies a quarter of the way
    // into `uv`.
    vertices.push_back({rect.At(point), sprite.uv.At((point - sprite.visible.min) / sprite.visible.Size()), color});
  }
  // A fan from the first point, which is why the part must be convex. Fewer than three points, as
  // after a cut that leaves nothing, give no triangles.
  for (uint16_t i = 2; i < part.size(); ++i) indices.insert(indices.end(), {0, static_cast<uint16_t>(i - 1), i});
  painter.DrawTriangles(sprite.texture.get(), vertices, indices);
}

/// A fan with round corners, and round it a rim one pixel wide that fades out, for a smooth edge.
void DrawRounded(Painter& painter, const Texture* texture, const Rect& rect, const Rect& uv, float radius,
                 Color color) {
  constexpr int CORNER_STEPS = 8, OUTLINE_POINTS = 4 * (CORNER_STEPS + 1);
  if (rect.IsEmpty()) return;
  // More than half the shorter side would make the corners overlap.
  radius = std::min({radius, rect.Width() / 2, rect.Height() / 2});
  // One screen pixel in units, so at 2 pixels a unit the rim is 0.5 wide. The lower bound prevents
  // a division by zero, and the rim never exceeds the radius.
  const float rim = std::min(radius, 1 / std::max(painter.PixelsPerUnit(), 0.01f));
  const Rect centers{rect.min + radius, rect.max - radius};
  const auto vertexAt = [&](Vec2 p, float alpha) {
    return Vertex{p, uv.At((p - rect.min) / rect.Size()), color.WithAlpha(color.a * alpha)};
  };

  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  for (int i = 0; i < OUTLINE_POINTS; ++i) {
    const int corner = i / (CORNER_STEPS + 1);
    const Vec2 center = centers.At({corner == 0 || corner == 3, corner < 2});
    // Subtracting `corner` makes neighbouring corners share a direction: i = 8 and i = 9 both
    // point to 90 degrees, but from different centres, and the straight edge runs between them.
    const Vec2 outward = Rotated({1, 0}, 90.f * (i - corner) / CORNER_STEPS);
    vertices.push_back(vertexAt(center + outward * (radius - rim), 1));
    vertices.push_back(vertexAt(center + outward * radius, 0));
    // Inner and outer points alternate, so point i has the vertices 2i and 2i + 1. The middle
    // comes after them all and is added below, once the loop is done.
    const int inner = 2 * i, next = 2 * ((i + 1) % OUTLINE_POINTS), middle = 2 * OUTLINE_POINTS;
    // One triangle from the middle to the opaque ring, then two for the rim that fades.
    for (int index : {middle, inner, next, inner, inner + 1, next + 1, inner, next + 1, next}) indices.push_back(index);
  }
  vertices.push_back(vertexAt(rect.Center(), 1));
  painter.DrawTriangles(texture, vertices, indices);
}

}  // namespace

// The fill amount stays as it was.
void Image::SetFill(FillMethod method, FillOrigin origin, bool isClockwise) {
  _type = Type::Filled;
  _fillMethod = method;
  _fillOrigin = origin;
  _fillsClockwise = isClockwise;
}

// The rectangle that the sprite's whole size is stretched over. With the aspect preserved it is
// the largest of the sprite's shape that fits, placed by the pivot: a 100 by 50 sprite in a 200 by
// 200 node is scaled by min(2, 4) to 200 by 100. A sliced image ignores the aspect.
Rect Image::DrawnRect(const Sprite& sprite) const {
  const Node& node = GetNode();
  if (!_preservesAspect || _type == Type::Sliced) return node.LocalRect();
  const Vec2 size = sprite.size * std::min(node.Size().x / sprite.size.x, node.Size().y / sprite.size.y);
  return {-size * node.Pivot(), size * (1.f - node.Pivot())};
}

Rect Image::LocalBounds() const {
  if (!_sprite) return GetNode().LocalRect();
  const Rect rect = DrawnRect(*_sprite);
  return {rect.At(_sprite->visible.min), rect.At(_sprite->visible.max)};
}

void Image::Draw(Painter& painter) {
  if (!_sprite && !_overrideSprite && !_drawsBlank) return;
  const Sprite& sprite = _overrideSprite ? *_overrideSprite : _sprite ? *_sprite : PLAIN;
  if (_type == Type::Filled) return DrawFilled(painter, sprite);
  // Without a border there is nothing to slice, so the sprite is drawn below like a simple one.
  if (_type == Type::Sliced && sprite.border != Vec4(0)) return DrawSliced(painter, sprite);

  const Rect rect = DrawnRect(sprite);
  if (_cornerRadius <= 0) return painter.DrawSprite(sprite, rect, GetColor());
  const Rect visible{rect.At(sprite.visible.min), rect.At(sprite.visible.max)};
  DrawRounded(painter, sprite.texture.get(), visible, sprite.uv, _cornerRadius, GetColor());
}

void Image::DrawSliced(Painter& painter, const Sprite& sprite) const {
  const Rect rect = GetNode().LocalRect();
  if (rect.IsEmpty()) return;
  const Vec2 low{sprite.border.x, sprite.border.y}, high{sprite.border.z, sprite.border.w};
  // Borders that do not fit shrink until they do.
  Vec2 scale(_borderScale);
  // Each axis shrinks by itself: borders of 30 and 30 across a width of 40 are scaled by 40 / 60
  // to 20 each. The 1 stops a division by zero where an axis has no border.
  for (int axis : {0, 1})
    scale[axis] = std::min(scale[axis], rect.Size()[axis] / std::max(low[axis] + high[axis], 1.f));

  // Four lines an axis, in the rectangle here and in the texture below; the cell x, y lies between
  // the lines x and x + 1, y and y + 1. The borders' texture coordinates do not depend on the
  // scale.
  const Vec2 places[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 uvs[] = {sprite.uv.min, sprite.uv.At(low / sprite.size), sprite.uv.At(1.f - high / sprite.size),
                      sprite.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [=](const Vec2* lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      // A border of zero leaves cells without area, which are skipped.
      if (!cell(places).IsEmpty()) painter.DrawQuad(sprite.texture.get(), cell(places), cell(uvs), GetColor());
    }
  }
}

void Image::DrawFilled(Painter& painter, const Sprite& sprite) const {
  const Rect rect = DrawnRect(sprite), &visible = sprite.visible;
  const Polygon whole = {visible.min, visible.At({1, 0}), visible.max, visible.At({0, 1})};
  const Vec2 middle(0.5f);

  if (_fillMethod != FillMethod::Radial360) {
    const bool isAcross = _fillMethod == FillMethod::Horizontal;
    const bool isFromFarSide = _fillOrigin == (isAcross ? FillOrigin::Right : FillOrigin::Top);
    const Vec2 way = (isAcross ? Vec2(1, 0) : Vec2(0, 1)) * (isFromFarSide ? -1.f : 1.f);
    // Filling 0.25 from the left puts the line at 0.5 - 0.25 = 0.25 and keeps what is left of it;
    // from the right the line is at 0.75 and the right part stays.
    return DrawPart(painter, sprite, rect, Cut(whole, middle + way * (_fillAmount - 0.5f), -way), GetColor());
  }

  // In two wedges of at most half a turn, each of which is convex.
  const float origin = 90.f * static_cast<int>(_fillOrigin) - 90, sweep = 360 * _fillAmount;
  // The wedges are built anticlockwise, so a clockwise fill starts at its far end: a quarter from
  // the top, at 90 degrees, runs from 0 to 90.
  const float start = _fillsClockwise ? origin - sweep : origin;
  for (float done = 0; done < sweep; done += 180) {
    // The first cut drops what lies before the wedge's starting ray, the second what lies after
    // its end. Angles are measured in fractions of the rectangle, so in an oblong image 45 degrees
    // still points at a corner.
    const Polygon after = Cut(whole, middle, Rotated({0, 1}, start + done));
    const Polygon wedge = Cut(after, middle, Rotated({0, -1}, start + std::min(sweep, done + 180)));
    DrawPart(painter, sprite, rect, wedge, GetColor());
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", _sprite);
  fields("type", _type);
  fields("preserveAspect", _preservesAspect);
  fields("blank", _drawsBlank);
  fields("borderScale", _borderScale);
  fields("cornerRadius", _cornerRadius);
  fields("fillMethod", _fillMethod);
  fields("fillOrigin", _fillOrigin);
  fields("fillAmount", _fillAmount);
  fields("fillClockwise", _fillsClockwise);
}

void RawImage::Draw(Painter& painter) {
  if (!_texture) return;
  if (_cornerRadius > 0) return DrawRounded(painter, _texture.get(), LocalBounds(), _uv, _cornerRadius, GetColor());
  painter.DrawQuad(_texture.get(), LocalBounds(), _uv, GetColor());
}

// The texture rectangle is not among the fields; it is changed through SetUvRect.
void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("texture", _texture);
  fields("cornerRadius", _cornerRadius);
}

}  // namespace Engine
