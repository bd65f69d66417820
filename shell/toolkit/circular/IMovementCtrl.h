#pragma once

#include <functional>

/// Whether a linear list stands at one of its ends.
enum class ListPositionState { Top, Middle, Bottom };

/// What a movement controller asks of its list.
struct ListQueries {
  /// The distance that would bring the nearest box to the centre.
  std::function<float()> aligningDistance;
  std::function<ListPositionState()> positionState;
};

/// Turns a list's input into a distance for each frame.
class IMovementCtrl {
 public:
  virtual ~IMovementCtrl() = default;

  virtual void SetMovement(float baseValue, bool flag) = 0;
  virtual bool IsMovementEnded() const = 0;
  virtual float GetDistance(float deltaTime) = 0;
};
