#pragma once

#include "engine/animation/Curve.h"

namespace AnimationCurveExtend {

/// A curve that is read by adding frame times. It starts timed out.
class DeltaTimeCurve final {
 public:
  explicit DeltaTimeCurve(Engine::Curve curve);

  float timeTotal() const { return _curve.EndTime(); }
  void Reset() { _timePassed = 0; }
  void RunOut() { _timePassed = timeTotal() + 1; }
  bool IsTimeOut() const { return _timePassed > timeTotal(); }
  float Evaluate(float deltaTime);
  float CurrentEvaluate() const { return _curve.Evaluate(_timePassed); }

 private:
  Engine::Curve _curve;
  float _timePassed = 0;
};

}  // namespace AnimationCurveExtend

/// Moves at a speed that a curve scales over time.
class VelocityMovement final {
 public:
  explicit VelocityMovement(Engine::Curve factorCurve) : _velocityFactorCurve(std::move(factorCurve)) {}

  void SetMovement(float baseVelocity);
  float GetDistance(float deltaTime);
  bool IsMovementEnded() const { return _velocityFactorCurve.IsTimeOut(); }
  void EndMovement() { _velocityFactorCurve.RunOut(); }

  float lastVelocity = 0;

 private:
  AnimationCurveExtend::DeltaTimeCurve _velocityFactorCurve;
  float _baseVelocity = 0;
};

/// Covers a distance; a curve tells which share of it lies behind at each time.
class DistanceMovement final {
 public:
  explicit DistanceMovement(Engine::Curve factorCurve) : _distanceFactorCurve(std::move(factorCurve)) {}

  void SetMovement(float distanceTotal);
  float GetDistance(float deltaTime);
  bool IsMovementEnded() const { return _distanceFactorCurve.IsTimeOut(); }
  void EndMovement();
  float distanceRemaining() const { return _distanceTotal - _lastDistance; }

 private:
  AnimationCurveExtend::DeltaTimeCurve _distanceFactorCurve;
  float _distanceTotal = 0;
  float _lastDistance = 0;
};
