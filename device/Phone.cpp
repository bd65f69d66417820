/*
 * Tracks the newest phone made; destroying an older one leaves the newer current, and no earlier
 * phone is restored.
 */
#include "device/Phone.h"

namespace Device {
namespace {

Phone* current = nullptr;

}  // namespace

Phone& Phone::Current() {
  if (!current) throw DeviceError("There is no device.");
  return *current;
}

Phone::Phone() { current = this; }

Phone::~Phone() {
  if (current == this) current = nullptr;
}

}  // namespace Device
