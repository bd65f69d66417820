/*
 * Holds the one set of platform flags; callers get a reference, so they see later switches.
 */
#include "device/Platform.h"

namespace Device {
namespace {

PlatformFlags currentFlags = ANDROID_BUILD;

}  // namespace

const PlatformFlags& Platform() { return currentFlags; }

void SetPlatform(PlatformFlags flags) { currentFlags = flags; }

}  // namespace Device
