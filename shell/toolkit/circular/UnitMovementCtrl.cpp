/*
 * Plays moves of a given length, and a short bounce at the ends of a linear list. SetMovement
 * starts one or the other, and GetDistance plays a running bounce before anything else. A move
 * that overshoots an end is cut off and turned into the return half of a bounce.
 */
#include "shell/toolkit/circular/UnitMovementCtrl.h"

#include <cmath>

namespace {

constexpr float BOUNCE_PEAK_SECONDS = 0.125f;
constexpr float BOUNCE_SLOPE = 5;

Engine::Curve BounceCurve() {
  // The curve ends at 0 again, so a full bounce leaves the list where it was.
  return Engine::Curve({{.time = 0, .value = 0, .outSlope = BOUNCE_SLOPE},
                        {.time = BOUNCE_PEAK_SECONDS, .value = 1},
                        {.time = 2 * BOUNCE_PEAK_SECONDS, .value = 0, .inSlope = -BOUNCE_SLOPE}});
}

}  // namespace

UnitMovementCtrl::UnitMovementCtrl(Engine::Curve movementCurve, float bouncingDeltaPos, ListQueries list)
    : _unitMovement(std::move(movementCurve)),
      _bouncingMovement(BounceCurve()),
      _bouncingDeltaPos(bouncingDeltaPos),
      _list(std::move(list)) {}

void UnitMovementCtrl::SetMovement(float distance, bool /*flag*/) {
  // A bounce is played to its end, and requests made meanwhile are dropped.
  if (!_bouncingMovement.IsMovementEnded()) return;
  const ListPositionState state = _list.positionState();
  if ((state == ListPositionState::Top && distance < 0) || (state == ListPositionState::Bottom && distance > 0)) {
    _bouncingMovement.SetMovement(std::copysign(_bouncingDeltaPos, distance));
  } else {
    // Requests add up: with 60 still to go, another 400 starts a move of 460 from the beginning of
    // the curve.
    _unitMovement.SetMovement(_unitMovement.distanceRemaining() + distance);
  }
}

bool UnitMovementCtrl::IsMovementEnded() const {
  return _bouncingMovement.IsMovementEnded() && _unitMovement.IsMovementEnded();
}

float UnitMovementCtrl::GetDistance(float deltaTime) {
  if (!_bouncingMovement.IsMovementEnded()) return _bouncingMovement.GetDistance(deltaTime);
  const float distance = _unitMovement.GetDistance(deltaTime);
  if (!NeedToAlign(distance)) return distance;

  // The list has already overshot, so only the way back of a bounce is played.
  _unitMovement.EndMovement();
  // With the box at -30 the total is -30. The step to the peak is discarded, and the rest of the
  // curve gives 30 back.
  _bouncingMovement.SetMovement(-_list.aligningDistance());
  _bouncingMovement.GetDistance(BOUNCE_PEAK_SECONDS);
  return _bouncingMovement.GetDistance(deltaTime);
}

bool UnitMovementCtrl::NeedToAlign(float distance) const {
  if (_list.positionState() == ListPositionState::Middle) return false;
  // A move that runs out at an end also aligns, however small the offset.
  return std::abs(distance - _list.aligningDistance()) > _bouncingDeltaPos || _unitMovement.IsMovementEnded();
}
