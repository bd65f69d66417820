#pragma once

#include "engine/scene/Singleton.h"
#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/lifecycle/NativeEventsReceiver.h"

namespace OrvikCore {

/// Turns the engine's notices into the framework's lifecycle: one debounced resume that reaches the managers in a fixed
/// order, a pause, and the flags that everyone else reads.
class DrivoLifecycleListener final : public Engine::Singleton<DrivoLifecycleListener>, public LifecycleFlags {
 private:
  void OnInstanceCreated() override;
  void OnFirstFrame() override { StartRoutine(CheckConversionsWhenReady()); }
  Engine::Routine CheckConversionsWhenReady();
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override { IsApplicationQuitting = true; }
  void OnReachabilityChanged(NativeEventsReceiver::NetworkStatus status);

  void OnGameResume();
  static void OnGameResumeImplement();
  static void OnGamePause();

  Engine::RoutineHandle _pendingResume;
};

}  // namespace OrvikCore
