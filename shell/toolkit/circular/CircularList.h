#pragma once

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Bindings.h"
#include "shell/toolkit/circular/IMovementCtrl.h"
#include "shell/toolkit/circular/ListBox.h"

/// Spreads its boxes along one axis of its rectangle and moves them together, endlessly or between two ends. Its owner
/// fills `listBoxes` and calls `Init`.
///
///     "CircularList": { "direction": "Horizontal", "alignMiddle": true, "boxDensity": 1.5,
///                       "boxScaleCurve": [[0, 0.6], [0.5, 1], [1, 0.6]] }
///
/// A move by one step sets off four units. In `Drag` mode that is a speed a second, so the area under
/// "boxMovementCurve" should be near a quarter, as it is by default, for the move to land on the next box. With
/// "alignMiddle" the boxes must also be some 200 apart, or the speed is at once so low that the list aligns back.
class CircularList final : public Engine::Component, public Engine::DragHandler, public Engine::WheelHandler {
 public:
  enum class ListType { Circular, Linear };
  enum class ControlMode { Drag, Function, MouseWheel };
  enum class Direction { Vertical, Horizontal };
  using PositionState = ListPositionState;
  using ListBoxClickEvent = Engine::Event<int>;

  // Shared by all lists.
  static inline Engine::Event<> OnInitAction, OnInstanceInitAction;
  static inline Engine::Event<ListBox*> OnStopAction;
  static inline Engine::Event<const Engine::PointerEvent&> OnBeginDragAction;

  /// With the centred box, once each time that the list comes to rest.
  Engine::Event<ListBox*> OnInstanceStopAction;
  Engine::Event<const Engine::PointerEvent&> OnInstanceBeginDragAction;
  /// With the content ID of the box whose button was tapped.
  ListBoxClickEvent onBoxClick;

  void Init();
  /// Stops the list until the next `Init`.
  void ResetList(bool deleteAll);

  void MoveOneUnitUp(int steps) { SetUnitMove(UNITS_PER_STEP * steps); }
  void MoveOneUnitDown(int steps) { SetUnitMove(-UNITS_PER_STEP * steps); }
  void SetUnitMove(int unit);
  /// The shorter way round.
  void MoveToListBoxIndex(int listBoxIndex);
  void MoveToListBox(const ListBox* box) { MoveToListBoxIndex(IndexOf(box)); }
  /// None without boxes.
  ListBox* GetCenteredBox() const { return NearestBox(false); }
  /// -1 without boxes.
  int GetCenteredContentID() const;

  int BoxCount() const { return static_cast<int>(listBoxes.size()); }
  int MajorAxis() const { return direction == Direction::Horizontal ? 0 : 1; }
  void ReportBoxClick(int contentID) const;

  // The owner may hand on the events of another node.
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;
  void OnWheel(Engine::Vec2 notches) override;
  void Describe(Engine::Fields& fields) override;

  ListType listType = ListType::Circular;
  ControlMode controlMode = ControlMode::Drag;
  /// A fling ends with a box in the centre.
  bool alignMiddle = false;
  Direction direction = Direction::Vertical;
  std::vector<Engine::Ref<ListBox>> listBoxes;
  /// Boxes to half the rectangle.
  float boxDensity = 2;
  /// By a box's place in the list: its offset across it, as a share of `upperBoundPos`, and its scale.
  Engine::Curve boxPositionCurve = Engine::Curve::Constant(0, 1, 0);
  Engine::Curve boxScaleCurve = Engine::Curve::Constant(0, 1, 1);
  /// Over time: the speed factor of a fling, or the progress of a unit move.
  Engine::Curve boxMovementCurve{{{.time = 0, .value = 1, .outSlope = -2.5f}, {.time = 1, .value = 0}}};

  /// The spacing of the boxes and the ends of their cycle, set by `Init`.
  float unitPos = 0, lowerBoundPos = 0, upperBoundPos = 0;
  int numOfUpperDisabledBoxes = 0, numOfLowerDisabledBoxes = 0;
  bool IsDragging = false;
  /// A move that was asked for by a call or the wheel is under way.
  bool IsMoving = false;

 private:
  static constexpr int UNITS_PER_STEP = 4;

  void OnUpdate() override;
  void OnLateUpdate() override;

  void InitPositionVariables();
  void InitInputFunctions();
  void InitBoxNeighbours();
  void HandleDrag(const Engine::PointerEvent& event, Engine::TouchPhase phase);
  void HandleWheel(Engine::Vec2 notches);
  ListBox* NearestBox(bool onlyShown) const;
  int IndexOf(const ListBox* box) const;
  PositionState FindPositionState() const;

  Engine::Ref<Engine::Canvas> _parentCanvas;
  float _canvasMaxPos = 0;
  Engine::Callback<const Engine::PointerEvent&, Engine::TouchPhase> _inputPositionHandler;
  Engine::Callback<Engine::Vec2> _scrollHandler;
  std::unique_ptr<IMovementCtrl> _movementCtrl;
  float _deltaInputPos = 0;
  float _deltaDistanceToCenter = 0;
  PositionState _positionState = PositionState::Middle;
  int _maxNumOfDisabledBoxes = 0;
  bool _isInited = false, _isStopped = false;
  Engine::Bindings _boundToBoxClick;
};
