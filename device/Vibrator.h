#pragma once

namespace Device {

class Vibrator {
 public:
  virtual ~Vibrator() = default;

  /// One short buzz.
  virtual void Vibrate() = 0;
};

}  // namespace Device
