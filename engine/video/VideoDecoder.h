#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/ImageCodec.h"
#include "engine/audio/Samples.h"

namespace Engine {

/// Turns a video file in memory into pictures, in order. Whatever meets broken data throws std::runtime_error.
class VideoDecoder final {
 public:
  /// Decodes the first picture and all of the sound. That takes a while, and may be done on any thread.
  explicit VideoDecoder(std::string bytes);
  ~VideoDecoder();

  /// Gives the sound away; none when the video has none.
  std::optional<Samples> TakeSound();

  /// The current picture. Its size never changes.
  const Pixels& Picture() const;

  /// The current picture's number, from 0.
  int Frame() const;

  /// Moves on to the picture that is due at `seconds`. True when that is another one.
  bool AdvanceTo(double seconds);

  /// Whether the last picture has been shown for its whole time by `seconds`.
  bool HasEndedAt(double seconds) const;

  void Rewind();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace Engine
