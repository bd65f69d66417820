#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Each timer is a routine of its host: it ends silently when the host is destroyed or deactivated, or its handle
/// stopped.
namespace OrvikCore::Utils {

inline constexpr float MIN_CHECK_INTERVAL = 0.1f;

Engine::RoutineHandle SetTimer(Engine::Component* host, float duration, std::function<void()> action);
Engine::RoutineHandle ExecuteNextFrame(Engine::Component* host, std::function<void()> action);
Engine::RoutineHandle ExecuteAfterEndOfFrame(Engine::Component* host, std::function<void()> action);

/// Tests the condition inside the call and then after every interval. With a `maxWaitTime` above 0 it gives up once the
/// intervals add up to that.
Engine::RoutineHandle ExecuteOnCondition(Engine::Component* host, std::function<bool()> condition,
                                         std::function<void()> action, float checkInterval = MIN_CHECK_INTERVAL,
                                         float maxWaitTime = -1, std::function<void()> onMaxWaitTimeReached = {});

}  // namespace OrvikCore::Utils
