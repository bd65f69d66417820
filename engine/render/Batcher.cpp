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

ScreenVertex Packed(Vec3 position, const Vertex& vertex, Color color) {
  const float alpha = Clamp01(color.a);
  const auto byte = [alpha](float channel) { return static_cast<uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
  return {position, {vertex.uv, vertex.q}, {byte(color.r), byte(color.g), byte(color.b), byte(1)}};
}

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
    if (item.shadow) Paint(item, _batches, item.shadow);
    Paint(item, _batches);
  }

  // Front to back, so that a solid part hides those behind it before they cost anything.
  std::ranges::reverse(_solids);
  for (Batch& batch : _solids) {
    std::vector<uint32_t>& indices = batch.indices;
    std::ranges::reverse(indices);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 2]);
  }
}

int Batcher::AddMask(std::span<const Item> shapes, int parent, bool isSoft) {
  MaskBatches mask{.parent = parent, .isSoft = isSoft};
  for (Item shape : shapes) {
    shape.alpha = 1;
    if (parent != DrawList::NO_MASK) shape.clip = shape.clip.Intersection(_masks[parent].bounds);
    Paint(shape, mask.batches);
  }
  for (const Batch& batch : mask.batches) {
    for (const Rect& box : batch.covered) mask.bounds = mask.bounds.IsEmpty() ? box : mask.bounds.Union(box);
  }
  _masks.push_back(std::move(mask));
  return static_cast<int>(_masks.size()) - 1;
}

void Batcher::Paint(const Item& item, std::vector<Batch>& into, const Shadow* shadow) {
  if (item.clip.IsEmpty()) return;
  _into = &into;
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
  BatchState state{.texture = texture, .mask = _item->mask, .hslaAdjust = material.hslaAdjust};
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

  const float depth = 1 - DEPTH_STEP * static_cast<float>(++_pieces);
  // A mask has no depths, and what reads one is not opaque.
  // Nothing lies under the first piece at a place, such as a background.
  const bool keepsSolid = _hasDepth && solidFrom < indices.size() && _into == &_batches && isOpaque &&
                          state.mask == DrawList::NO_MASK && state.hslaAdjust.w >= 0 && _pieces <= MOST_PIECES &&
                          _drawn.Overlaps(shown);
  if (_into == &_batches) _drawn = _drawn.IsEmpty() ? shown : _drawn.Union(shown);
  if (solidFrom > 0) {
    Batch& batch = BatchFor(state, shown);
    batch.hasOpaqueColors &= isOpaque;
    Append(batch, vertices, indices.first(std::min(solidFrom, indices.size())), depth);
  }
  if (keepsSolid) {
    auto solid = std::ranges::find(_solids, state, &Batch::state);
    if (solid == _solids.end()) solid = _solids.insert(_solids.end(), Batch{state});
    Append(*solid, vertices, indices.subspan(solidFrom), depth);
  }
}

Color Batcher::ColorOf(const Vertex& vertex) const {
  return _tint * (_shadow ? _shadow->color * Color::WHITE.WithAlpha(vertex.color.a) : vertex.color);
}

void Batcher::Append(Batch& batch, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                     float depth) const {
  // Only the vertices from the lowest index to the highest.
  const auto [lowest, highest] = std::ranges::minmax(indices);
  const auto base = static_cast<uint32_t>(batch.vertices.size()) - lowest;
  for (uint16_t index : indices) batch.indices.push_back(base + index);
  for (const Vertex& vertex : vertices.subspan(lowest, highest + 1 - lowest)) {
    batch.vertices.push_back(Packed(Vec3(_toScreen.Point(vertex.position), depth), vertex, ColorOf(vertex)));
  }
}

Batch& Batcher::BatchFor(const BatchState& state, const Rect& bounds) {
  std::vector<Batch>& batches = *_into;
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
