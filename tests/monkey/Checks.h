#pragma once

/// What must hold whatever was done. Each check throws std::runtime_error with what it found.
namespace Testing::Checks {

/// No node has been moved or scaled to infinity.
void EveryNodeIsSomewhere();
/// On a home screen that has come to rest: nothing of the scenes before it has stayed behind.
void NothingIsLeftOver();

}  // namespace Testing::Checks
