#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

/// What the running program knows of itself.
struct Application final {
  static inline std::string Identifier;
  static inline std::string ProductName;
  /// The link that started the program, if any.
  static inline std::string LaunchUrl;
  static inline int TargetFrameRate = 60;
  static inline bool KeepsScreenAwake = false;

  /// A link arrived while the program runs.
  static inline Event<const std::string&> OnDeepLink;
  static inline Event<> OnLowMemory;

  /// Ends the program after this frame.
  static void Quit() { IsQuitRequested = true; }
  static inline bool IsQuitRequested = false;
};

/// The logical screen, fixed at start. Its pixels count from the bottom left.
struct Screen final {
  static int Width() { return _width; }
  static int Height() { return _height; }
  static Vec2 Size() { return {_width, _height}; }
  static void SetSize(int width, int height) {
    _width = width;
    _height = height;
  }

 private:
  static inline int _width = 1280;
  static inline int _height = 720;
};

}  // namespace Engine
