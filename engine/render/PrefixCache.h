#pragma once

#include <deque>
#include <optional>
#include <span>

#include "engine/render/Batcher.h"
#include "engine/render/gl/Gl.h"

namespace Engine {

/// A picture of the leading pieces of the frame that have stayed the same for some frames, such as a room behind
/// the item that a finger moves. While they stay so, the picture is copied instead of drawing them again.
class PrefixCache final {
 public:
  struct Plan {
    /// How many leading pieces the picture holds, or is to hold. None when it is not used.
    size_t pieces = 0;
    /// The picture is to be made again: `Keep` it once those pieces are drawn, instead of `Show`ing it.
    bool remakes = false;
  };

  PrefixCache();

  /// Compares the frame with the last one that was drawn.
  Plan Prepare(const Batcher& batcher, Color background);
  /// Takes the picture from a framebuffer of the screen's size.
  void Keep(GLuint framebuffer);
  /// Copies the picture into a framebuffer of the screen's size.
  void Show(GLuint framebuffer) const;
  /// Of the graphics driver's memory, for the picture.
  size_t Bytes() const;

 private:
  bool IsSameMask(const std::vector<MaskBatches>& masks, int index) const;
  /// Roughly what drawing those pieces costs, in screens' worth of pixels.
  static float Cost(std::span<const Piece> pieces);
  void Lose();

  std::vector<Piece> _lastPieces;
  std::vector<MaskBatches> _lastMasks;
  std::optional<Color> _lastBackground;
  /// Of the latest frames, how many leading pieces each had in common with the frame before it.
  std::deque<size_t> _sameRuns;

  std::optional<Gl::Target> _picture;
  size_t _pieces = 0;
  int _uses = 0;
  int _framesUnused = 0;
  /// The frames for which a run must stay the same before a picture is made of it.
  size_t _patience;
};

}  // namespace Engine
