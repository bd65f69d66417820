#include "engine/render/PrefixCache.h"

#include <ranges>

#include "engine/core/Application.h"

namespace Engine {
namespace {

/// A run of pieces is kept once it has stayed the same for this many frames, or for up to the most when the runs
/// kept lately have soon changed.
constexpr size_t LEAST_PATIENCE = 3, MOST_PATIENCE = 96;
/// A picture that was copied fewer times than this before its pieces changed hardly repaid making it.
constexpr int SHORT_LIFE = 4;
/// Copying the picture costs about as much as drawing a screen's worth of opaque pixels, so a run must cost more.
constexpr float LEAST_COST = 1.5f;
/// What a run must add to the one in the picture to be worth making it again.
constexpr float LEAST_GROWTH = 0.5f;
/// A picture unused for this many frames is let go of, and its memory with it.
constexpr int FRAMES_KEPT_UNUSED = 120;

void Copy(GLuint from, GLuint to) {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), 0, 0, Screen::Width(), Screen::Height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

PrefixCache::PrefixCache() : _patience(LEAST_PATIENCE) {}

PrefixCache::Plan PrefixCache::Prepare(const Batcher& batcher, Color background) {
  const std::vector<Piece>& pieces = batcher.Pieces();
  size_t same = 0;
  if (_lastBackground == background) {
    const size_t most = std::min(pieces.size(), _lastPieces.size());
    while (same < most && pieces[same] == _lastPieces[same] && IsSameMask(batcher.Masks(), pieces[same].state.mask)) {
      ++same;
    }
  }
  _lastPieces = pieces;
  _lastMasks = batcher.Masks();
  _lastBackground = background;
  _sameRuns.push_front(same);
  if (_sameRuns.size() > MOST_PATIENCE) _sameRuns.pop_back();

  if (_pieces > same) Lose();
  const size_t steady = _sameRuns.size() < _patience ? 0 : std::ranges::min(_sameRuns | std::views::take(_patience));
  if (steady > _pieces) {
    const float cost = Cost(std::span(pieces).subspan(_pieces, steady - _pieces));
    if (cost >= (_pieces == 0 ? LEAST_COST : LEAST_GROWTH)) {
      _pieces = steady;
      return {_pieces, true};
    }
  }
  if (_pieces == 0) {
    if (_picture && ++_framesUnused > FRAMES_KEPT_UNUSED) _picture.reset();
    return {};
  }
  ++_uses;
  return {_pieces, false};
}

void PrefixCache::Keep(GLuint framebuffer) {
  if (!_picture) _picture.emplace(GL_RGBA8, Screen::Width(), Screen::Height());
  Copy(framebuffer, _picture->Framebuffer());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  _framesUnused = 0;
}

void PrefixCache::Show(GLuint framebuffer) const {
  Copy(_picture->Framebuffer(), framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

size_t PrefixCache::Bytes() const { return _picture ? size_t{4} * Screen::Width() * Screen::Height() : 0; }

bool PrefixCache::IsSameMask(const std::vector<MaskBatches>& masks, int index) const {
  if (index == DrawList::NO_MASK) return true;
  const auto at = static_cast<size_t>(index);
  return at < _lastMasks.size() && masks[at] == _lastMasks[at] && IsSameMask(masks, masks[at].parent);
}

float PrefixCache::Cost(std::span<const Piece> pieces) {
  float area = 0;
  for (const Piece& piece : pieces) area += piece.shown.Width() * piece.shown.Height();
  return area / (Screen::Width() * Screen::Height());
}

void PrefixCache::Lose() {
  _patience = _uses < SHORT_LIFE ? std::min(2 * _patience, MOST_PATIENCE) : LEAST_PATIENCE;
  _pieces = 0;
  _uses = 0;
  _framesUnused = 0;
}

}  // namespace Engine
