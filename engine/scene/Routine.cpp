/*
 * Runs coroutines that belong to components. `Start` runs a routine up to its first wait, and
 * `ResumeDue` and `ResumeAtEndOfFrame` go on with it when that wait is over. Routines that await
 * one another share one `RoutineRun`, where `innermost` is the one to resume. Ended runs stay
 * listed until `ResumeDue` has finished its walk, so routines can start and stop others without
 * shifting indices.
 */
#include "engine/scene/Routine.h"

#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace Engine {

/// A started routine with the chain of routines that it awaits.
struct RoutineRun {
  Ref<Component> host;
  std::optional<Routine> outermost;
  Routine::Handle innermost;

  Wait wait;
  double waitsUntil = 0;
  int64_t waitsSinceFrame = 0;
  bool isExecuting = false;
  bool isOver = false;
};

namespace {

using RunPtr = std::shared_ptr<RoutineRun>;

/// Sums of frame times miss round figures by a hair.
constexpr double TIME_TOLERANCE = 1e-6;

std::vector<RunPtr> runs;

void End(RoutineRun& run) {
  run.isOver = true;
  if (run.isExecuting) return;  // Its frames are in use; `Resume` comes back here.
  run.wait = {};
  // Taken out first, because a scope guard may stop this routine again.
  const auto frames = std::move(run.outermost);
  run.outermost.reset();
}

void Resume(RoutineRun& run) {
  run.isExecuting = true;
  run.innermost.resume();
  run.isExecuting = false;
  if (run.isOver) End(run);
}

bool IsDue(RoutineRun& run) {
  // A wait lasts at least until the next frame, even with zero seconds or a condition that already
  // holds.
  if (run.wait.isEndOfFrame || run.waitsSinceFrame == Time::Frame()) return false;
  if (!run.wait.condition) return (run.wait.isRealTime ? Time::Real() : Time::Now()) + TIME_TOLERANCE >= run.waitsUntil;

  std::optional<bool> holds;
  // Keeps `End` from clearing the condition while it is being called, should it stop its own
  // routine.
  run.isExecuting = true;
  Log::Guarded([&] { holds = run.wait.condition(); });
  run.isExecuting = false;
  if (!holds || run.isOver) End(run);
  return holds.value_or(false);
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept {
  const promise_type& promise = finished.promise();
  // Handing back the caller goes on with it within the same `resume`. If the run was stopped
  // meanwhile, control returns to `Resume`, which cleans up.
  if (promise.caller && !promise.run->isOver) return promise.caller;
  promise.run->isOver = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  Log::Guarded([] { throw; });
  // Ends the whole chain, so the caller is not resumed after a fault in a routine that it awaits.
  run->isOver = true;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  _handle.promise().run = caller.promise().run;
  _handle.promise().caller = caller;
  if (caller.promise().run->isOver) return std::noop_coroutine();
  return _handle;
}

void Wait::await_suspend(Routine::Handle waiting) {
  RoutineRun& run = *waiting.promise().run;
  run.innermost = waiting;
  run.waitsUntil = (isRealTime ? Time::Real() : Time::Now()) + seconds;
  run.waitsSinceFrame = Time::Frame();
  run.wait = *this;
}

bool RoutineHandle::IsRunning() const {
  const RunPtr run = _run.lock();
  return run && !run->isOver;
}

void RoutineHandle::Stop() const {
  if (const RunPtr run = _run.lock()) End(*run);
}

Wait RoutineHandle::operator co_await() const {
  // A routine that was stopped counts as finished too, so whoever awaits it goes on.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
  if (!host.GetNode().IsActive() || host._isEnded) return {};
  // A copy of the pointer, because the routine may start others and make the list reallocate.
  const RunPtr run = runs.emplace_back(std::make_shared<RoutineRun>());
  run->host = &host;
  run->innermost = routine._handle;
  run->innermost.promise().run = run.get();
  run->outermost.emplace(std::move(routine));
  ++host._routineCount;
  Resume(*run);
  return RoutineHandle(run);
}

void Routines::StopAllOf(const Component& host) {
  if (host._routineCount == 0) return;
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    if (const RunPtr run = runs[i]; run->host == &host) End(*run);
  }
}

void Routines::ResumeDue() {
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    const RunPtr run = runs[i];
    if (!run->host) End(*run);
    if (!run->isOver && IsDue(*run)) {
      // The condition may have stopped the routine and still returned true.
      if (!run->isOver) Resume(*run);
    }
  }
  std::erase_if(runs, [](const RunPtr& run) {
    // The count falls only here, so it includes ended runs that are still listed, and `StopAllOf`
    // can trust a zero.
    if (run->isOver && run->host) --run->host->_routineCount;
    return run->isOver;
  });
}

void Routines::ResumeAtEndOfFrame() {
  // Each run is visited once, so a routine that again awaits the end of the frame goes on at the
  // next call.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    if (const RunPtr run = runs[i]; !run->isOver && run->wait.isEndOfFrame) Resume(*run);
  }
}

size_t Routines::Count() {
  return std::ranges::count_if(runs, [](const RunPtr& run) { return !run->isOver; });
}

}  // namespace Engine
