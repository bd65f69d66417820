#pragma once

#include <string>
#include <vector>

#include "engine/input/Pointer.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};
};

enum class Key { Backspace, Delete, Enter, Tab, Left, Right, Up, Down, Home, End };

/// This frame's input. The mouse is a finger, and the primary pointer is the finger that came down first.
class Input final {
 public:
  /// In the order they came down. A finger that lifts still counts in that frame.
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  /// Where the primary pointer is, or last was.
  static Vec2 PointerPosition();
  static bool IsPointerHeld();
  static bool WasPointerPressed();
  static bool WasPointerReleased();
  static bool WasBackPressed();
  /// When off, fingers after the first are ignored.
  static void SetMultiTouchEnabled(bool isEnabled);

  /// Every press, with its `hit` found, before any handler has it.
  static inline Event<const PointerEvent&> OnAnyPress;
  /// While its owner lives it takes the back key, which `WasBackPressed` then does not report.
  static inline Callback<> BackInterceptor;
  /// Typed or pasted UTF-8, and editing keys.
  static inline Event<const std::string&> OnText;
  static inline Event<Key> OnKey;
  /// Set by the focused field; the window then accepts text and shows a keyboard where there is one.
  static inline bool WantsText = false;

  // For the window and the driver. What they send takes effect in the next frame.

  static void SendTouch(int finger, TouchPhase phase, Vec2 position);
  static void SendWheel(Vec2 position, Vec2 notches);
  static void SendBack();
  static void SendText(std::string text);
  static void SendKey(Key key);
  static void ReleaseAllFingers();

  /// For the frame loop: takes in what was sent and calls the handlers.
  static void Process();
};

}  // namespace Engine
