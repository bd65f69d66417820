#pragma once

#include <stdexcept>

namespace Device {

/// The device refused a call or could not carry it out.
class DeviceError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Device
