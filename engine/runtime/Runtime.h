#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine {

/// The running world and its frame. There is one at a time; the window or the driver calls it.
class Runtime final {
 public:
  struct Options {
    int width = 1280;
    int height = 720;
    /// From the system's entropy when none is given.
    std::optional<uint64_t> seed;
    /// Called first in every frame, to deliver the device's messages.
    std::function<void()> pollDevice;
    /// When the clocks start, in milliseconds since 1970; the system's time when none is given.
    std::optional<int64_t> utcMilliseconds;
  };

  /// Throws std::runtime_error when the resources are missing.
  explicit Runtime(Options options);
  Runtime(const Runtime&) = delete;
  /// Quits: the quit notice, then destruction, then the settings are flushed.
  ~Runtime();

  /// Runs a frame that took `realSeconds`; `draw` is called at the point of the frame where drawing belongs.
  void RunFrame(double realSeconds, const std::function<void()>& draw = {});

  /// Lets real time pass without a frame. Requests and the device's messages still arrive.
  void Idle(double realSeconds);

  /// Only a change is announced: the program starts focused and running.
  void SetFocus(bool hasFocus);
  void SetPaused(bool isPaused);

 private:
  void RunTriggerSteps();

  std::function<void()> _pollDevice;
  double _unsteppedSeconds = 0;
  bool _hasFocus = true;
  bool _isPaused = false;
};

}  // namespace Engine
