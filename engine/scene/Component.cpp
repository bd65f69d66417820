/*
 * Keeps a component's life in step with its enabled flag and its node. Settle compares the wanted
 * state with the recorded one and runs just the steps that are due, so it can be called again at
 * will.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  // Before creation just the flag is kept; Settle reads it when the node is first active.
  if (_isCreated) Settle();
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
void Component::StopAllRoutines() { Routines::StopAllOf(*this); }
void Component::Remove() { World::QueueRemoval(*this); }
void Component::Describe(Fields& fields) { fields("enabled", _isEnabled); }

void Component::Settle() {
  if (_isEnded) return;
  if (!_node->IsActive()) {
    StopAllRoutines();
  } else if (!std::exchange(_isCreated, true)) {
    // Queued before the creation step, so that it comes before whatever that step makes.
    _isQueuedForFirstFrame = true;
    World::QueueFirstFrame(*this);
    Log::Guarded([this] { OnCreate(); });
  }

  // Worked out after OnCreate, which may itself have disabled the component or deactivated the
  // node.
  const bool shouldRun = _isEnabled && _node->IsActive();
  if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
  if (shouldRun && !_hadFirstFrame && !std::exchange(_isQueuedForFirstFrame, true)) World::QueueFirstFrame(*this);
  Log::Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

}  // namespace Engine
