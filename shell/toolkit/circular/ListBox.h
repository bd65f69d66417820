#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"

class CircularList;

/// One box of a `CircularList`. Its major position runs along the list, and its passive position across it.
class ListBox final : public Engine::Component {
 public:
  /// A major position after wrapping, and which way the content goes if it did wrap.
  struct WrappedPosition {
    float major = 0;
    bool takesLastContent = false;
    bool takesNextContent = false;
  };

  /// With the new major position, after every move.
  Engine::Event<float> OnUpdatePosition;

  /// The list has set the ID and the neighbours by then.
  void Initialize(CircularList& list);
  /// Moves along the list; a box that leaves at one end comes back at the other.
  void UpdatePosition(float delta);
  float MajorPosition() const { return GetNode().LocalPosition()[_majorAxis]; }
  WrappedPosition GetMajorPosition(float major) const;
  float GetPassivePosition(float major) const { return _positionCurve.Evaluate(major) * _upperBoundPos; }

  int GetContentID() const { return _contentID; }
  void ShowBoxInfo() const;

  int listBoxID = 0;
  Engine::Ref<ListBox> lastListBox, nextListBox;

 private:
  /// Reads a curve over 0..1 by a box's place between the two ends of the list.
  class CurveResolver {
   public:
    CurveResolver() = default;
    CurveResolver(Engine::Curve curve, float minValue, float maxValue)
        : _curve(std::move(curve)), _minValue(minValue), _maxValue(maxValue) {}

    float Evaluate(float value) const { return _curve.Evaluate(Engine::InverseLerp(_minValue, _maxValue, value)); }

   private:
    Engine::Curve _curve;
    float _minValue = 0, _maxValue = 0;
  };

  void InitialPosition();
  void InitialContent();
  void AddClickEvent();
  void MoveVertically(float delta) { Move(GetNode().LocalPosition().y + delta); }
  void MoveHorizontally(float delta) { Move(GetNode().LocalPosition().x + delta); }
  void Move(float major);
  void Place(float major);
  void UpdateScale(float major) { GetNode().SetLocalScale(_scaleCurve.Evaluate(major)); }
  void UpdateToLastContent();
  void UpdateToNextContent();
  /// Hides a box of a linear list that has wrapped past the end of the content, and shows one that is back inside.
  void UpdateVisibility(bool isPastEnd, const ListBox& neighbour, int& hiddenAtThisEnd, int& hiddenAtOtherEnd);

  int _contentID = 0;
  Engine::Ref<CircularList> _circularList;
  int _majorAxis = 1;
  CurveResolver _positionCurve, _scaleCurve;
  float _unitPos = 0, _lowerBoundPos = 0, _upperBoundPos = 0;
  float _changeSideLowerBoundPos = 0, _changeSideUpperBoundPos = 0;
};
