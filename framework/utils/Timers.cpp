/*
 * Runs callbacks later, as routines started on a host component. Three of the entry points differ
 * only in what they wait for and share one routine, while the last polls a condition. Callbacks
 * are moved into the routine's own parameters, so they live as long as it does.
 */
#include "framework/utils/Timers.h"

#include "framework/utils/Logging.h"

namespace OrvikCore::Utils {
namespace {

Engine::Routine RunAfter(Engine::Wait wait, std::function<void()> action) {
  co_await wait;
  if (action) action();
}

Engine::Routine RunOnCondition(std::function<bool()> condition, std::function<void()> action, float checkInterval,
                               float maxWaitTime, std::function<void()> onMaxWaitTimeReached) {
  float waited = 0;
  while (!condition()) {
    co_await Engine::Seconds(checkInterval);
    // Adds up the intervals asked for, not the time that really passed. With an interval of 0.5
    // and a maximum of 1.2 the sums are 0.5, 1.0 and 1.5, so it gives up after the third.
    waited += checkInterval;
    if (maxWaitTime > 0 && waited >= maxWaitTime) {
      if (onMaxWaitTimeReached) onMaxWaitTimeReached();
      co_return;
    }
  }
  if (action) action();
}

}  // namespace

Engine::RoutineHandle SetTimer(Engine::Component* host, float duration, std::function<void()> action) {
  return host->StartRoutine(RunAfter(Engine::Seconds(duration), std::move(action)));
}

Engine::RoutineHandle ExecuteNextFrame(Engine::Component* host, std::function<void()> action) {
  return host->StartRoutine(RunAfter(Engine::NextFrame(), std::move(action)));
}

Engine::RoutineHandle ExecuteAfterEndOfFrame(Engine::Component* host, std::function<void()> action) {
  return host->StartRoutine(RunAfter(Engine::EndOfFrame(), std::move(action)));
}

Engine::RoutineHandle ExecuteOnCondition(Engine::Component* host, std::function<bool()> condition,
                                         std::function<void()> action, float checkInterval, float maxWaitTime,
                                         std::function<void()> onMaxWaitTimeReached) {
  // An interval of 0 would leave the sum in `RunOnCondition` at 0, and no maximum would ever be
  // reached.
  if (checkInterval < MIN_CHECK_INTERVAL) {
    SystemLogError("checkInterval can't be below 0.1f!");
    checkInterval = MIN_CHECK_INTERVAL;
  }
  return host->StartRoutine(RunOnCondition(std::move(condition), std::move(action), checkInterval, maxWaitTime,
                                           std::move(onMaxWaitTimeReached)));
}

}  // namespace OrvikCore::Utils
