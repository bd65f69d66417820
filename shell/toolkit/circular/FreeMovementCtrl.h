#pragma once

#include "shell/toolkit/circular/IMovementCtrl.h"
#include "shell/toolkit/circular/Movements.h"

/// Follows a finger, coasts on when it lifts, and can settle with a box in the centre.
class FreeMovementCtrl final : public IMovementCtrl {
 public:
  FreeMovementCtrl(Engine::Curve releasingCurve, bool toAlign, float overGoingDistanceThreshold, ListQueries list);

  /// `value` is a distance while dragging, and the speed at release.
  void SetMovement(float value, bool isDragging) override;
  bool IsMovementEnded() const override;
  float GetDistance(float deltaTime) override;

 private:
  static constexpr float _stopVelocityThreshold = 425;

  float TakeDraggingDistance();
  bool IsGoingTooFar(float distance);
  bool NeedToAlign(float distance);

  VelocityMovement _releasingMovement;
  DistanceMovement _aligningMovement;
  bool _isDragging = false;
  float _draggingDistance = 0;
  bool _toAlign;
  float _overGoingDistance = 0;
  float _overGoingDistanceThreshold;
  ListQueries _list;
};
