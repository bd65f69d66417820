/*
 * Turns curves read over frame time into distances for each frame. DeltaTimeCurve keeps the clock,
 * VelocityMovement multiplies a speed by the frame time, and DistanceMovement returns the progress
 * since the last call. SetMovement restarts the clock, and each GetDistance advances it, so it
 * must be called just once a frame.
 */
#include "shell/toolkit/circular/Movements.h"

#include <utility>

namespace AnimationCurveExtend {

DeltaTimeCurve::DeltaTimeCurve(Engine::Curve curve) : _curve(std::move(curve)) { RunOut(); }

float DeltaTimeCurve::Evaluate(float deltaTime) {
  _timePassed += deltaTime;
  return CurrentEvaluate();
}

}  // namespace AnimationCurveExtend

void VelocityMovement::SetMovement(float baseVelocity) {
  _velocityFactorCurve.Reset();
  _baseVelocity = baseVelocity;
  lastVelocity = _velocityFactorCurve.CurrentEvaluate() * _baseVelocity;
}

float VelocityMovement::GetDistance(float deltaTime) {
  lastVelocity = _velocityFactorCurve.Evaluate(deltaTime) * _baseVelocity;
  return lastVelocity * deltaTime;
}

void DistanceMovement::SetMovement(float distanceTotal) {
  _distanceFactorCurve.Reset();
  _distanceTotal = distanceTotal;
  _lastDistance = 0;
}

float DistanceMovement::GetDistance(float deltaTime) {
  const float distance = _distanceTotal * _distanceFactorCurve.Evaluate(deltaTime);
  // For a total of 100, progress of 0.5 and then 0.8 gives 50 and then 30.
  return distance - std::exchange(_lastDistance, distance);
}

void DistanceMovement::EndMovement() {
  _distanceFactorCurve.RunOut();
  // Leaves nothing remaining, or UnitMovementCtrl would add the abandoned rest to its next move.
  _lastDistance = _distanceTotal;
}
