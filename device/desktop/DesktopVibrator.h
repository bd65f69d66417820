#pragma once

#include "device/Vibrator.h"

namespace Device {

/// A desktop has nothing to shake, so the buzzes are only counted.
class DesktopVibrator final : public Vibrator {
 public:
  void Vibrate() override { ++_count; }

  int Count() const { return _count; }

 private:
  int _count = 0;
};

}  // namespace Device
