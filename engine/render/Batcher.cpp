#include "engine/render/Batcher.h"

#include "engine/core/Application.h"

namespace Engine {
namespace {

using Item = DrawList::Item;

/// Both bound the search for a batch to join, which would otherwise grow with the square of the pieces.
constexpr size_t BATCHES_SEARCHED = 24;
constexpr size_t BOXES_KEPT = 96;
/// Between the depths of two pieces, several steps of a 24-bit depth buffer, so that rounding cannot swap them.
constexpr float DEPTH_STEP = 1.f / (1 << 20);
constexpr int MOST_PIECES = (1 << 21) - 2;
/// The share of the screen that the solid parts must cover in all to be worth a depth test.
constexpr float LEAST_SOLID_SHARE = 0.5f;

ScreenVertex Packed(Vec3 position, const Vertex& vertex, Color color) {
  const float alpha = Clamp01(color.a);
  const auto byte = [alpha](float channel) { return static_cast<uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
  return {position, {vertex.uv, vertex.q}, {byte(color.r), byte(color.g), byte(color.b), byte(1)}};
}

/// The squares of the screen that lie wholly under the solid parts of the pieces in front, which are added first.
class Cover final {
 public:
  bool Hides(const Rect& box) const {
    const glm::ivec2 from = Cell(box.min, false), to = Cell(box.max, true);
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        if (!_cells[y * _columns + x]) return false;
      }
    }
    return true;
  }

  /// A convex polygon, within a box.
  void Add(std::span<const Vec2> polygon, const Rect& within) {
    Rect box{polygon[0], polygon[0]};
    for (Vec2 point : polygon) box = box.Union({point, point});
    box = box.Intersection(within);
    if (box.IsEmpty()) return;
    const glm::ivec2 from = Cell(box.min, true), to = Cell(box.max, false);
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        const Vec2 corner = Vec2(x, y) * SIDE;
        const bool isInside =
            std::ranges::all_of(std::initializer_list<Vec2>{{0, 0}, {SIDE, 0}, {0, SIDE}, {SIDE, SIDE}},
                                [&](Vec2 offset) { return IsInside(polygon, corner + offset); });
        _cells[y * _columns + x] = _cells[y * _columns + x] || isInside;
      }
    }
  }

 private:
  static constexpr float SIDE = 16;

  static bool IsInside(std::span<const Vec2> polygon, Vec2 point) {
    bool hasLeft = false, hasRight = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
      hasLeft |= side < 0;
      hasRight |= side > 0;
    }
    return !(hasLeft && hasRight);
  }

  /// The corner of the grid nearest a point, on the side of it that is asked.
  glm::ivec2 Cell(Vec2 point, bool isUp) const {
    const Vec2 cell = point / SIDE;
    const Vec2 rounded =
        isUp ? Vec2(std::ceil(cell.x), std::ceil(cell.y)) : Vec2(std::floor(cell.x), std::floor(cell.y));
    return {std::clamp(static_cast<int>(rounded.x), 0, _columns), std::clamp(static_cast<int>(rounded.y), 0, _rows)};
  }

  int _columns = static_cast<int>(std::ceil(Screen::Width() / SIDE));
  int _rows = static_cast<int>(std::ceil(Screen::Height() / SIDE));
  std::vector<bool> _cells = std::vector<bool>(static_cast<size_t>(_columns) * _rows);
};

}  // namespace

Batcher::Batcher(const DrawList& list, bool hasDepth) : _list(list), _hasDepth(hasDepth) {
  for (const DrawList::MaskShape& shape : list.Masks()) AddMask({&shape.item, 1}, shape.item.mask, shape.isSoft);

  std::map<int, std::vector<Item>> writers;
  for (const Item& item : list.Items()) {
    const int written = item.drawable ? item.drawable->GetMaterial().writesMask : 0;
    if (written != 0) writers[written].push_back(item);
  }
  std::map<int, int> written;
  for (const auto& [number, shapes] : writers) written[number] = AddMask(shapes, DrawList::NO_MASK, true);

  for (Item item : list.Items()) {
    if (!item.drawable || item.isHidden || item.alpha <= 0) continue;
    const Material& material = item.drawable->GetMaterial();
    if (material.writesMask != 0 || (material.readsMask != 0 && !written.contains(material.readsMask))) continue;
    if (material.readsMask != 0) item.mask = written[material.readsMask];
    // A mask's texture is good only inside its bounds.
    if (item.mask != DrawList::NO_MASK) item.clip = item.clip.Intersection(_masks[item.mask].bounds);
    if (item.shadow) Paint(item, nullptr, item.shadow);
    Paint(item, nullptr);
  }
}

Batched Batcher::Arrange(size_t from, size_t to) const {
  const std::span<const Piece> pieces = std::span(_pieces).subspan(from, std::min(to, _pieces.size()) - from);

  // The depth test costs a little on every pixel drawn after the solid parts, which must hide enough to repay it.
  float solidArea = 0;
  for (const Piece& piece : pieces) {
    for (size_t at = piece.solidFrom; at + 2 < piece.indices.size(); at += 3) {
      const auto corner = [&](size_t k) { return Vec2(piece.vertices[piece.indices[at + k]].position); };
      const Vec2 a = corner(1) - corner(0), b = corner(2) - corner(0);
      solidArea += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
  }
  const bool keepsSolids = solidArea >= LEAST_SOLID_SHARE * Screen::Width() * Screen::Height();

  // A piece that lies wholly under solid parts in front of it is left out.
  std::vector<bool> isHidden(pieces.size());
  Cover cover;
  for (size_t i = pieces.size(); keepsSolids && i-- > 0;) {
    const Piece& piece = pieces[i];
    isHidden[i] = cover.Hides(piece.shown);
    if (isHidden[i]) continue;
    const Rect within = piece.state.scissor.value_or(Rect{Vec2(0), Screen::Size()});
    const std::span<const uint16_t> solid = std::span(piece.indices).subspan(piece.solidFrom);
    for (size_t at = 0; at < solid.size();) {
      const auto corner = [&](size_t k) { return Vec2(piece.vertices[solid[at + k]].position); };
      // The painter gives rectangles as two triangles on one diagonal.
      const bool isQuad = at + 6 <= solid.size() && solid[at + 3] == solid[at] && solid[at + 4] == solid[at + 2];
      if (isQuad) {
        const Vec2 quad[] = {corner(0), corner(1), corner(2), corner(5)};
        cover.Add(quad, within);
      } else {
        const Vec2 triangle[] = {corner(0), corner(1), corner(2)};
        cover.Add(triangle, within);
      }
      at += isQuad ? 6 : 3;
    }
  }
  Batched batched;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!isHidden[i]) Place(pieces[i], batched.batches, keepsSolids ? &batched.solids : nullptr);
  }

  // Front to back, so that a solid part hides those behind it before they cost anything.
  std::ranges::reverse(batched.solids);
  for (Batch& batch : batched.solids) {
    std::vector<uint32_t>& indices = batch.indices;
    std::ranges::reverse(indices);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 2]);
  }
  return batched;
}

int Batcher::AddMask(std::span<const Item> shapes, int parent, bool isSoft) {
  MaskBatches mask{.parent = parent, .isSoft = isSoft};
  for (Item shape : shapes) {
    shape.alpha = 1;
    if (parent != DrawList::NO_MASK) shape.clip = shape.clip.Intersection(_masks[parent].bounds);
    Paint(shape, &mask.batches);
  }
  for (const Batch& batch : mask.batches) {
    for (const Rect& box : batch.covered) mask.bounds = mask.bounds.IsEmpty() ? box : mask.bounds.Union(box);
  }
  _masks.push_back(std::move(mask));
  return static_cast<int>(_masks.size()) - 1;
}

void Batcher::Paint(const Item& item, std::vector<Batch>* into, const Shadow* shadow) {
  if (item.clip.IsEmpty()) return;
  _into = into;
  _item = &item;
  _shadow = shadow;
  _tint = item.drawable->GetMaterial().color * Color::WHITE.WithAlpha(item.alpha);
  SetTransform(item.node->WorldTransform());
  Log::Guarded([&] { item.drawable->Draw(*this); });
}

void Batcher::SetTransform(const Affine& toWorld) {
  _toScreen = _list.WorldToScreen(*_item) * toWorld;
  // The light does not turn with the node.
  if (_shadow) _toScreen.origin += _shadow->distance * PixelsPerUnit();
}

float Batcher::PixelsPerUnit() const { return std::max(Length(_toScreen.x), Length(_toScreen.y)); }

void Batcher::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                            size_t solidFrom) {
  if (indices.empty() || std::ranges::max(indices) >= vertices.size()) return;
  const Material& material = _item->drawable->GetMaterial();
  BatchState state{.texture = texture,
                   .revision = texture ? texture->Revision() : 0,
                   .mask = _item->mask,
                   .hslaAdjust = material.hslaAdjust};
  state.pattern = {material.usesBondPatternOffset ? material.bondPatternOffset : 0,
                   material.usesHeightXOffset ? material.heightXOffset : 0};

  const Vec2 first = _toScreen.Point(vertices[0].position);
  Rect bounds{first, first};
  bool isSeen = false, isOpaque = true;
  for (const Vertex& vertex : vertices) {
    const Vec2 point = _toScreen.Point(vertex.position);
    if (!IsFinite(point)) return;
    bounds = bounds.Union({point, point});
    isSeen |= vertex.color.a > 0;
    isOpaque &= ColorOf(vertex).a >= 1;
    state.isInPerspective |= vertex.q != 1 || state.pattern != Vec2(0);
  }
  const Rect shown = bounds.Intersection(_item->clip);
  if (!isSeen || shown.IsEmpty()) return;
  if (shown != bounds.Intersection({Vec2(0), Screen::Size()})) state.scissor = _item->clip;

  const float depth = 1 - DEPTH_STEP * static_cast<float>(++_pieceCount);
  // A mask has no depths, and what reads one is not opaque. Nothing lies under the first piece at a place, such as a
  // background.
  const bool isPicture = !_into;
  const bool keepsSolid = _hasDepth && solidFrom < indices.size() && isPicture && isOpaque &&
                          state.mask == DrawList::NO_MASK && state.hslaAdjust.w >= 0 && _pieceCount <= MOST_PIECES &&
                          _drawn.Overlaps(shown);
  if (isPicture) _drawn = _drawn.IsEmpty() ? shown : _drawn.Union(shown);

  Piece piece{state, shown, isOpaque};
  const size_t kept = keepsSolid ? indices.size() : std::min(solidFrom, indices.size());
  piece.indices.assign(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(kept));
  piece.solidFrom = std::min(solidFrom, kept);
  for (const Vertex& vertex : vertices) {
    piece.vertices.push_back(Packed(Vec3(_toScreen.Point(vertex.position), depth), vertex, ColorOf(vertex)));
  }
  if (isPicture) return _pieces.push_back(std::move(piece));
  Place(piece, *_into, nullptr);
}

void Batcher::Place(const Piece& piece, std::vector<Batch>& into, std::vector<Batch>* solids) {
  const std::span<const uint16_t> indices(piece.indices);
  const size_t solidFrom = piece.solidFrom;
  if (solidFrom > 0) {
    Batch& batch = BatchFor(into, piece.state, piece.shown);
    batch.hasOpaqueColors &= piece.isOpaque;
    Append(batch, piece.vertices, indices.first(solidFrom));
  }
  // The solid parts repeat some of the rest, and are drawn before it only to leave their depths.
  if (solids && solidFrom < indices.size()) {
    auto solid = std::ranges::find(*solids, piece.state, &Batch::state);
    if (solid == solids->end()) solid = solids->insert(solids->end(), Batch{piece.state});
    Append(*solid, piece.vertices, indices.subspan(solidFrom));
  }
}

Color Batcher::ColorOf(const Vertex& vertex) const {
  return _tint * (_shadow ? _shadow->color * Color::WHITE.WithAlpha(vertex.color.a) : vertex.color);
}

void Batcher::Append(Batch& batch, std::span<const ScreenVertex> vertices, std::span<const uint16_t> indices) {
  // Only the vertices from the lowest index to the highest.
  const auto [lowest, highest] = std::ranges::minmax(indices);
  const auto base = static_cast<uint32_t>(batch.vertices.size()) - lowest;
  for (uint16_t index : indices) batch.indices.push_back(base + index);
  const auto used = vertices.subspan(lowest, highest + 1 - lowest);
  batch.vertices.insert(batch.vertices.end(), used.begin(), used.end());
}

Batch& Batcher::BatchFor(std::vector<Batch>& batches, const BatchState& state, const Rect& bounds) {
  Batch* found = nullptr;
  size_t place = batches.size();
  for (; place > 0 && batches.size() - place < BATCHES_SEARCHED && !found; --place) {
    Batch& batch = batches[place - 1];
    if (batch.state == state) {
      found = &batch;
    } else if (std::ranges::any_of(batch.covered, [&](const Rect& box) { return box.Overlaps(bounds); })) {
      break;
    }
  }
  // A new batch goes as far back as it may. In a row of tiles that each have a texture of their own, the badges that
  // lie over them can then still share one call.
  if (!found) found = &*batches.insert(batches.begin() + static_cast<std::ptrdiff_t>(place), Batch{state});

  if (found->covered.size() < BOXES_KEPT) {
    found->covered.push_back(bounds);
  } else {
    found->covered.back() = found->covered.back().Union(bounds);
  }
  return *found;
}

}  // namespace Engine
