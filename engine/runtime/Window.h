#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {
namespace Gl {
class ContextThread;
}

/// The program's window with its sound: feeds a runtime with the user's input and the real time, and shows it.
class Window final {
 public:
  /// Throws std::runtime_error, with a line for the user, when there is no display or no GLES 3.
  Window(const std::string& title, int width, int height, bool isFullscreen);
  Window(const Window&) = delete;
  ~Window();

  /// The size that the logical screen should have: the window's shape as far as scenes fit it, and no wider than can
  /// be drawn quickly.
  glm::ivec2 LogicalSize() const;
  /// Shows a PNG file as the window's icon, if it can be read.
  void SetIcon(const std::string& file);
  /// Comes to the front.
  void Raise();

  /// Runs frames until the window is closed, the program is told to end, or the game quits.
  void Run(Runtime& runtime);

 private:
  void Handle(const SDL_Event& event, Runtime& runtime);
  void HandleWindowEvent(int kind, Runtime& runtime);
  void HandleKey(int key, bool hasControl, bool isRepeat);
  void HandleFinger(int64_t id, TouchPhase phase, Vec2 fraction);
  void FollowWishes();
  void Draw();

  Vec2 PixelSize() const;
  /// The part of the window that the screen is scaled to.
  Rect ShownArea() const;
  /// From fractions of the window, counted from its top left.
  Vec2 ToScreen(Vec2 fraction) const;
  Vec2 MouseToScreen(int x, int y) const;

  std::unique_ptr<Gl::ContextThread> _context;
  SDL_Window* _window;
  /// Small numbers for the system's finger ids; 0 is the mouse.
  std::map<int64_t, int> _fingers;
  bool _isMinimised = false;
  bool _isFirstFrame = true;
};

}  // namespace Engine
