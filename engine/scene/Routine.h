#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineRun;

/// A timed sequence, written as a coroutine and started on a component with `StartRoutine`:
///
///     Engine::Routine Oven::Bake(float seconds) {
///       co_await Engine::Seconds(seconds);
///       co_await Engine::Until([this] { return _isOpen; });
///       co_await CoolDown();  // Another routine, which is stopped with this one.
///     }
///
/// Take arguments by value, and make it a method or a function: the captures of a lambda do not outlive the call.
class [[nodiscard]] Routine final {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    RoutineRun* run = nullptr;
    Handle caller;
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Routine();

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const {}

 private:
  friend class Routines;

  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// What a routine waits for. Made by the functions below.
struct Wait {
  double seconds = 0;
  bool isRealTime = false;
  bool isEndOfFrame = false;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const {}
};

/// Game time; at least one frame.
inline Wait Seconds(double seconds) { return {.seconds = seconds}; }
inline Wait RealSeconds(double seconds) { return {.seconds = seconds, .isRealTime = true}; }
inline Wait NextFrame() { return {}; }
/// After this frame's drawing and before its destruction.
inline Wait EndOfFrame() { return {.isEndOfFrame = true}; }
/// No wait when the condition holds already; otherwise it is tested once a frame.
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

/// A started routine. Awaiting the handle waits for its end without owning it.
class RoutineHandle final {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

  bool IsRunning() const;
  /// Harmless at any time. A routine that stops itself goes on to its next wait.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<RoutineRun> _run;
};

class Component;

/// Resumes the routines; for the frame loop and for `Component`.
class Routines final {
 public:
  static RoutineHandle Start(Component& host, Routine routine);
  static void StopAllOf(const Component& host);
  static void ResumeDue();
  static void ResumeAtEndOfFrame();
  static size_t Count();
};

}  // namespace Engine
