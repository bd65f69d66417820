/*
 * Wraps StartView for callers that want a yes or no; exceptions other than DeviceError still pass
 * through.
 */
#include "device/Intents.h"

#include "device/DeviceError.h"
#include "engine/core/Log.h"

namespace Device {

bool Intents::OpenUrl(const std::string& url) {
  try {
    StartView(url, "");
    return true;
  } catch (const DeviceError& error) {
    Engine::Log::Error("OpenUrl: Failed! Exception[{}]", error.what());
    return false;
  }
}

}  // namespace Device
