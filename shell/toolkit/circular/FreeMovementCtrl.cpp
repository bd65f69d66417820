/*
 * Takes each frame's distance from the first active source: a pending drag, then an alignment,
 * then the coasting after a release. SetMovement stores the input, and GetDistance uses it up. At
 * an end of the list, the queries limit the overshoot and lead to an alignment.
 */
#include "shell/toolkit/circular/FreeMovementCtrl.h"

#include <cmath>

namespace {

constexpr float ALIGNING_SECONDS = 0.25f;

}  // namespace

FreeMovementCtrl::FreeMovementCtrl(Engine::Curve releasingCurve, bool toAlign, float overGoingDistanceThreshold,
                                   ListQueries list)
    : _releasingMovement(std::move(releasingCurve)),
      _aligningMovement(Engine::Curve::EaseInOut(0, 0, ALIGNING_SECONDS, 1)),
      _toAlign(toAlign),
      _overGoingDistanceThreshold(overGoingDistanceThreshold),
      _list(std::move(list)) {}

void FreeMovementCtrl::SetMovement(float value, bool isDragging) {
  if (isDragging) {
    _isDragging = true;
    _draggingDistance = value;
    _releasingMovement.EndMovement();
  } else if (_list.positionState() == ListPositionState::Middle) {
    _releasingMovement.SetMovement(value);
  } else {
    // At an end the release speed is ignored, and the list returns to the end box.
    _aligningMovement.SetMovement(_list.aligningDistance());
  }
}

bool FreeMovementCtrl::IsMovementEnded() const {
  return !_isDragging && _aligningMovement.IsMovementEnded() && _releasingMovement.IsMovementEnded();
}

float FreeMovementCtrl::GetDistance(float deltaTime) {
  if (_isDragging) return TakeDraggingDistance();
  if (!_aligningMovement.IsMovementEnded()) return _aligningMovement.GetDistance(deltaTime);
  if (_releasingMovement.IsMovementEnded()) return 0;

  // This step is only a trial: if it goes too far or is too slow, the first step of an alignment
  // replaces it.
  const float distance = _releasingMovement.GetDistance(deltaTime);
  if (!NeedToAlign(distance)) return distance;
  _releasingMovement.EndMovement();
  _aligningMovement.SetMovement(_list.aligningDistance());
  return _aligningMovement.GetDistance(deltaTime);
}

float FreeMovementCtrl::TakeDraggingDistance() {
  // Each drag distance is used once, so a finger held still moves nothing.
  _isDragging = false;
  if (!IsGoingTooFar(_draggingDistance)) return _draggingDistance;
  // With the end box at -20, a limit of 30 and a drag of -50, the box would land at -70. The
  // result is 20 - 30 = -10, which stops it at -30.
  return _list.aligningDistance() + std::copysign(_overGoingDistanceThreshold, _overGoingDistance);
}

bool FreeMovementCtrl::IsGoingTooFar(float distance) {
  if (_list.positionState() == ListPositionState::Middle) return false;
  // This is where the nearest box would stand after the move; TakeDraggingDistance needs its sign.
  _overGoingDistance = distance - _list.aligningDistance();
  return std::abs(_overGoingDistance) > _overGoingDistanceThreshold;
}

bool FreeMovementCtrl::NeedToAlign(float distance) {
  // GetDistance must have updated lastVelocity just before. A release at 1000 aligns once the
  // curve has fallen to 0.4, as 400 is below the threshold.
  return IsGoingTooFar(distance) || (_toAlign && std::abs(_releasingMovement.lastVelocity) < _stopVelocityThreshold);
}
