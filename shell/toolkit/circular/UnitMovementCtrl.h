#pragma once

#include "shell/toolkit/circular/IMovementCtrl.h"
#include "shell/toolkit/circular/Movements.h"

/// Moves by given distances, and bounces off the ends of a linear list.
class UnitMovementCtrl final : public IMovementCtrl {
 public:
  UnitMovementCtrl(Engine::Curve movementCurve, float bouncingDeltaPos, ListQueries list);

  /// The distance adds to what is left of a running move.
  void SetMovement(float distance, bool flag) override;
  bool IsMovementEnded() const override;
  float GetDistance(float deltaTime) override;

 private:
  bool NeedToAlign(float distance) const;

  DistanceMovement _unitMovement;
  DistanceMovement _bouncingMovement;
  float _bouncingDeltaPos;
  ListQueries _list;
};
