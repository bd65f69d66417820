#pragma once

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
  /// Without depths, nothing is kept apart as solid.
  Batcher(const DrawList& list, bool hasDepth);

  const std::vector<Batch>& Batches() const { return _batches; }
  /// The opaque middles of pieces, from the front to the back, to be drawn unblended and with their depths before
  /// the batches, so that what they hide is not drawn at all. Their order among themselves does not matter.
  const std::vector<Batch>& Solids() const { return _solids; }
  const std::vector<MaskBatches>& Masks() const { return _masks; }

 private:
  void SetTransform(const Affine& toWorld) override;
  float PixelsPerUnit() const override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                     size_t solidFrom) override;

  /// What one call drew, kept until it is known whether what lies in front hides it wholly.
  struct Piece {
    BatchState state;
    Rect shown;
    bool isOpaque = true;
    std::vector<ScreenVertex> vertices;
    std::vector<uint16_t> indices;
    /// Where the indices of its solid parts begin.
    size_t solidFrom = 0;
  };

  Color ColorOf(const Vertex& vertex) const;
  void Place(const Piece& piece, std::vector<Batch>& into);
  static void Append(Batch& batch, std::span<const ScreenVertex> vertices, std::span<const uint16_t> indices);

  void Paint(const DrawList::Item& item, std::vector<Batch>& into, const Shadow* shadow = nullptr);
  int AddMask(std::span<const DrawList::Item> shapes, int parent, bool isSoft);
  static Batch& BatchFor(std::vector<Batch>& batches, const BatchState& state, const Rect& bounds);

  const DrawList& _list;
  const bool _hasDepth;
  std::vector<Batch> _batches;
  std::vector<Batch> _solids;
  std::vector<MaskBatches> _masks;
  /// Those of the picture, in the order drawn.
  std::vector<Piece> _pieces;
  int _pieceCount = 0;
  /// Round all the pieces so far.
  Rect _drawn;

  // What is being painted.
  std::vector<Batch>* _into = nullptr;
  const DrawList::Item* _item = nullptr;
  const Shadow* _shadow = nullptr;
  Color _tint;
  Affine _toScreen;
};

}  // namespace Engine
