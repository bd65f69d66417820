#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

struct SDL_Window;

namespace Engine::Gl {

/// The graphics context is made on a thread of its own while the program goes on starting, since making it takes
/// longer than anything else the program does before its first picture. The thread then stays with a second context
/// that shares the first one's textures, and sends pictures to the graphics driver ahead of their first drawing. The
/// window and drawing with no display both start their context here. At most one lives at a time.
class ContextThread final {
 public:
  /// Work for the second context, which the main thread may take back as long as it has not started.
  class Errand;
  using ErrandPtr = std::shared_ptr<Errand>;

  /// `open` runs on the new thread and returns a window whose context is current there, or throws.
  explicit ContextThread(std::function<SDL_Window*()> open);
  ContextThread(const ContextThread&) = delete;
  /// Lets the errand under way finish, drops those that wait, and ends the thread. The contexts stay until the
  /// program ends: the driver may not be torn down while other threads still use it.
  ~ContextThread();

  /// Waits for the window, and makes its context current on the calling thread. Throws what opening threw. The
  /// window is given once; a later call returns none.
  SDL_Window* TakeWindow();

  /// The living thread whose window has not been taken yet, if there is one.
  static ContextThread* Pending();

  /// Whether a thread takes errands and its window has been taken: a program that has not drawn yet may never draw.
  static bool TakesErrands();

  /// Runs `work` in the second context after the errands given before it, and finishes the driver's part of it
  /// before the errand counts as done, so that what it made can be drawn in the first context at once. None when no
  /// thread takes errands: then the work is the caller's.
  static ErrandPtr RunAside(std::function<void()> work);

 private:
  struct State;

  std::shared_ptr<State> _state;
};

class ContextThread::Errand final {
 public:
  explicit Errand(std::function<void()> work) : _work(std::move(work)) {}

  /// Waits for the work if it has started, and says whether it ran. Work that has not started never will, so that
  /// the caller may do it sooner itself.
  bool Finish();

 private:
  friend ContextThread;
  enum class Stage { WAITING, RUNNING, DONE, DROPPED };

  /// False when it was dropped before it could start.
  bool Start();
  void Run();

  std::function<void()> _work;
  std::mutex _mutex;
  std::condition_variable _change;
  Stage _stage = Stage::WAITING;
};

}  // namespace Engine::Gl
