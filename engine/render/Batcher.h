#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

struct ScreenVertex {
  /// z is the depth of the piece: the later it is drawn, the nearer.
  Vec3 position;
  Vec3 uv;
  /// Premultiplied.
  uint8_t color[4];

  bool operator==(const ScreenVertex&) const = default;
};

/// All that must be the same for two pieces to be drawn in one call.
struct BatchState {
  const Texture* texture = nullptr;
  /// Of the texture's pixels, which tells a texture that has changed, or a new one at the place of an old one.
  uint64_t revision = 0;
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

  bool operator==(const Batch&) const = default;
};

/// A mask's shape, to be drawn into a texture of its own before anything is drawn through it.
struct MaskBatches {
  std::vector<Batch> batches;
  Rect bounds;
  int parent = DrawList::NO_MASK;
  bool isSoft = true;

  bool operator==(const MaskBatches&) const = default;
};

/// What one call of a drawable drew, in screen pixels.
struct Piece {
  BatchState state;
  Rect shown;
  bool isOpaque = true;
  std::vector<ScreenVertex> vertices;
  std::vector<uint16_t> indices;
  /// Where the indices of its solid parts begin.
  size_t solidFrom = 0;

  bool operator==(const Piece&) const = default;
};

/// A run of pieces, batched.
struct Batched {
  std::vector<Batch> batches;
  /// The opaque middles of pieces, from the front to the back, to be drawn unblended and with their depths before
  /// the batches, so that what they hide is not drawn at all. Their order among themselves does not matter.
  std::vector<Batch> solids;
};

/// Turns a draw list into as few batches as keep its look: a piece joins an earlier batch of its kind when nothing
/// that was drawn since lies under it.
class Batcher final : Painter {
 public:
  /// Without depths, nothing is kept apart as solid.
  Batcher(const DrawList& list, bool hasDepth);

  /// Those of the picture, in the order drawn. Masks are not among them.
  const std::vector<Piece>& Pieces() const { return _pieces; }
  const std::vector<MaskBatches>& Masks() const { return _masks; }
  /// The pieces from `from` up to `to`, as they are to be drawn over a picture of those before them.
  Batched Arrange(size_t from = 0, size_t to = SIZE_MAX) const;

 private:
  void SetTransform(const Affine& toWorld) override;
  float PixelsPerUnit() const override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                     size_t solidFrom) override;

  Color ColorOf(const Vertex& vertex) const;
  /// Without `solids`, the solid parts are left out.
  static void Place(const Piece& piece, std::vector<Batch>& into, std::vector<Batch>* solids);
  static void Append(Batch& batch, std::span<const ScreenVertex> vertices, std::span<const uint16_t> indices);

  void Paint(const DrawList::Item& item, std::vector<Batch>* into, const Shadow* shadow = nullptr);
  int AddMask(std::span<const DrawList::Item> shapes, int parent, bool isSoft);
  static Batch& BatchFor(std::vector<Batch>& batches, const BatchState& state, const Rect& bounds);

  const DrawList& _list;
  const bool _hasDepth;
  std::vector<MaskBatches> _masks;
  std::vector<Piece> _pieces;
  int _pieceCount = 0;
  /// Round all the pieces so far.
  Rect _drawn;

  // What is being painted: into a mask's batches, or none for the picture's pieces.
  std::vector<Batch>* _into = nullptr;
  const DrawList::Item* _item = nullptr;
  const Shadow* _shadow = nullptr;
  Color _tint;
  Affine _toScreen;
};

}  // namespace Engine
