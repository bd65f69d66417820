#pragma once

#include "engine/core/Event.h"

namespace OrvikCore {

/// The flags and hooks of `DrivoLifecycleListener`, which is their only writer. They stand apart because the listener
/// has to know every manager, and so lives in app/.
struct LifecycleFlags {
  /// Stays true once quitting has begun. Destruction steps skip their work then.
  static inline bool IsApplicationQuitting = false;
  /// True from an accepted resume request until the managers are told.
  static inline bool IsAboutToCallOnGameResume = false;

  /// Raised after the managers have resumed, or have been told of a pause.
  static inline Engine::Event<> OnGameResumeAction;
  static inline Engine::Event<> OnGamePauseAction;
  /// Raised first when the application goes to the background (true) or returns.
  static inline Engine::Event<bool> OnApplicationPauseAction;
};

}  // namespace OrvikCore
