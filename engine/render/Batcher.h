#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

struct ScreenVertex {
  Vec2 position;
  Vec3 uv;
  /// Premultiplied.
  uint8_t color[4];
};

/// All that must be the same for two pieces to be drawn in one call.
struct BatchState {
  const Texture* texture = nullptr;
  /// None where nothing reaches beyond its clip.
  std::optional<Rect> scissor;
  int mask = DrawList::NO_MASK;
  Vec4 hslaAdjust{0};
  /// The bond-pattern and height offsets.
  Vec2 pattern{0};
  bool isInPerspective = false;

  bool operator==(const BatchState&) const = default;
};

struct Batch {
  BatchState state;
  std::vector<ScreenVertex> vertices;
  std::vector<uint32_t> indices;
  /// Boxes that together hold all its pieces.
  std::vector<Rect> covered;
  bool hasOpaqueColors = true;
};

/// A mask's shape, to be drawn into a texture of its own before anything is drawn through it.
struct MaskBatches {
  std::vector<Batch> batches;
  Rect bounds;
  int parent = DrawList::NO_MASK;
  bool isSoft = true;
};

/// Turns a draw list into as few batches as keep its look: a piece joins an earlier batch of its kind when nothing
/// that was drawn since lies under it.
class Batcher final : Painter {
 public:
  explicit Batcher(const DrawList& list);

  const std::vector<Batch>& Batches() const { return _batches; }
  const std::vector<MaskBatches>& Masks() const { return _masks; }

 private:
  void SetTransform(const Affine& toWorld) override;
  float PixelsPerUnit() const override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const uint16_t> indices) override;

  void Paint(const DrawList::Item& item, std::vector<Batch>& into, const Shadow* shadow = nullptr);
  int AddMask(std::span<const DrawList::Item> shapes, int parent, bool isSoft);
  Batch& BatchFor(const BatchState& state, const Rect& bounds);

  const DrawList& _list;
  std::vector<Batch> _batches;
  std::vector<MaskBatches> _masks;

  // What is being painted.
  std::vector<Batch>* _into = nullptr;
  const DrawList::Item* _item = nullptr;
  const Shadow* _shadow = nullptr;
  Affine _toScreen;
};

}  // namespace Engine
