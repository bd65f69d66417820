/*
 * Binds the operation names of the iOS plug-in to private handlers and passes reachability changes
 * on to the game. The message text is matched with a NetworkStatus, which then goes to the
 * subscribers of the static event. The closing of the store page is logged and goes no further.
 */
#include "framework/lifecycle/NativeEventsReceiver.h"

#include "device/IOSPlugin.h"
#include "framework/utils/Enums.h"
#include "framework/utils/Logging.h"

namespace OrvikCore {

void NativeEventsReceiver::Describe(Engine::Fields& fields) {
  Singleton::Describe(fields);
  // The names come from the plug-in's own constants, so sender and receiver cannot drift apart.
  fields.Operation(Device::IOSPlugin::ON_REACHABILITY_CHANGED, this, &NativeEventsReceiver::OnReachabilityChanged);
  fields.Operation(Device::IOSPlugin::ON_APPSTORE_CLOSED, this, &NativeEventsReceiver::OnAppstoreClosed);
}

void NativeEventsReceiver::OnReachabilityChanged(const std::string& message) {
  NetworkStatus status;
  if (!Utils::TryGetEnumFromString(message, status)) {
    Utils::SystemLogError("Failed to parse NetworkStatus from message[{}]", message);
  }
  Utils::SystemLog("NativeEventsReceiver.OnReachabilityChanged message[{}] networkStatus[{}]", message,
                   Engine::EnumName(status));
  OnReachabilityChangedAction(status);
}

void NativeEventsReceiver::OnAppstoreClosed(const std::string& /*message*/) { Utils::SystemLog("OnAppstoreClosed"); }

}  // namespace OrvikCore
