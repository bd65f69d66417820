/*
 * Declares the scene singleton through which messages from the iOS plug-in become typed events.
 */
#pragma once

#include "engine/scene/Singleton.h"

namespace OrvikCore {

/// Takes the messages of the iOS plug-in.
class NativeEventsReceiver final : public Engine::Singleton<NativeEventsReceiver> {
 public:
  enum class NetworkStatus { None = 0, NotReachable = 1, ReachableViaWWAN = 2, ReachableViaWiFi = 3 };

  // Static, so that listeners can subscribe before the singleton exists and need no reference to
  // it.
  static inline Engine::Event<NetworkStatus> OnReachabilityChangedAction;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnReachabilityChanged(const std::string& message);
  void OnAppstoreClosed(const std::string& message);
};

}  // namespace OrvikCore
