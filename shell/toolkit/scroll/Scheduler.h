#pragma once

#include <functional>

#include "shell/toolkit/easing/DrivoSingleton.h"
#include "shell/toolkit/easing/UniqueCoroutine.h"

namespace SimpleUI {

/// Runs watches and repeated jobs. Each waits before it first acts: its interval, or one frame without one. A job
/// ends early, without asking its conditions again, when the owner of its task is gone.
class Scheduler final : public SimpleEasing::DrivoSingleton<Scheduler> {
 public:
  using Task = Engine::Callback<>;
  using Condition = std::function<bool()>;

  Engine::RoutineHandle DoWhen(Condition condition, Task callback, bool DoOnlyOnce);
  Engine::RoutineHandle DoWhen(Condition condition, Task callback, float CheckInterval, bool DoOnlyOnce);
  Engine::RoutineHandle Repeat(Task task, float interval, int NumberOfExecutions);
  Engine::RoutineHandle RepeatIndefinitely(Task task, float interval);
  Engine::RoutineHandle DoInFuture(Task task, float delay);
  /// An empty end condition never holds.
  Engine::RoutineHandle DoWhile(Condition condition, Task task, Condition endCondition, float interval = 0);
  Engine::RoutineHandle DoUntil(Task task, Condition endCondition, float interval = 0);
  Engine::RoutineHandle RepeatEveryOtherFrame(Task task, int FrameToExecuteOn);
  void EndTask(const Engine::RoutineHandle& handle) { handle.Stop(); }

 private:
  static constexpr int WITHOUT_END = -1;

  struct Job {
    Task task;
    Condition condition, endCondition;
    float interval = 0;
    int runsLeft = WITHOUT_END;
  };

  Engine::Routine Run(Job job);
};

namespace SchedulerExtensions {

inline void ReplaceOrStartScheduledAction(SimpleEasing::UniqueCoroutine& holder, Engine::RoutineHandle handle) {
  holder.ReplaceOrStartCoroutine(std::move(handle), Scheduler::instance());
}

}  // namespace SchedulerExtensions
}  // namespace SimpleUI
