/*
 * Fills in a Job for each kind of request and starts Run on it, the one loop behind them all:
 * wait, check the condition, do the task, check the end condition.
 */
#include "shell/toolkit/scroll/Scheduler.h"

namespace SimpleUI {

Engine::RoutineHandle Scheduler::DoWhen(Condition condition, Task callback, bool DoOnlyOnce) {
  return DoWhen(std::move(condition), std::move(callback), 0, DoOnlyOnce);
}

Engine::RoutineHandle Scheduler::DoWhen(Condition condition, Task callback, float CheckInterval, bool DoOnlyOnce) {
  return StartRoutine(Run(
      {.task = callback, .condition = condition, .interval = CheckInterval, .runsLeft = DoOnlyOnce ? 1 : WITHOUT_END}));
}

Engine::RoutineHandle Scheduler::Repeat(Task task, float interval, int NumberOfExecutions) {
  // Clamped because -1 would mean a job without end; a count of 0 or less never runs the task.
  return StartRoutine(Run({.task = task, .interval = interval, .runsLeft = std::max(NumberOfExecutions, 0)}));
}

Engine::RoutineHandle Scheduler::RepeatIndefinitely(Task task, float interval) {
  return DoUntil(std::move(task), {}, interval);
}

Engine::RoutineHandle Scheduler::DoInFuture(Task task, float delay) { return Repeat(std::move(task), delay, 1); }

Engine::RoutineHandle Scheduler::DoWhile(Condition condition, Task task, Condition endCondition, float interval) {
  return StartRoutine(Run({.task = task, .condition = condition, .endCondition = endCondition, .interval = interval}));
}

Engine::RoutineHandle Scheduler::DoUntil(Task task, Condition endCondition, float interval) {
  return DoWhile({}, std::move(task), std::move(endCondition), interval);
}

Engine::RoutineHandle Scheduler::RepeatEveryOtherFrame(Task task, int FrameToExecuteOn) {
  const int period = std::max(FrameToExecuteOn, 1);
  // Counts the checks, one per frame as no interval is set: a period of 3 runs the task on checks
  // 3, 6 and 9.
  return DoWhile([period, frames = 0]() mutable { return ++frames % period == 0; }, std::move(task), {});
}

Engine::Routine Scheduler::Run(Job job) {
  while (job.runsLeft != 0) {
    co_await Engine::Seconds(job.interval);
    if (!job.task) co_return;
    if (!job.condition || job.condition()) {
      job.task();
      // Only a run of the task is counted, so a one-time watch keeps checking until its condition
      // holds.
      if (job.runsLeft != WITHOUT_END) --job.runsLeft;
    }
    // Asked even when the task was skipped, but not before the first round is over.
    if (job.endCondition && job.endCondition()) co_return;
  }
}

}  // namespace SimpleUI
