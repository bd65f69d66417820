#pragma once

#include "BackgroundMaker/view/BackgroundMakerFingerTracker.h"
#include "BackgroundMaker/view/BackgroundMakerMoveZone.h"
#include "engine/input/Pointer.h"

namespace BackgroundMaker {

/// Takes the touches on the empty room: one finger deselects, and pans the camera. It also scrolls the view while an
/// item is held at its edge.
class BackgroundMakerWorldInteractionManager final : public Engine::Component,
                                                     public Engine::PressHandler,
                                                     public Engine::DragHandler {
 public:
  static inline Engine::Event<> OnDeselectAction;

  void Init();
  /// For a swipe that began on an item.
  void GetDragFromItem(const Engine::PointerEvent& eventData);

  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr float ROOM_HALF_WIDTH = 20.225f;
  static constexpr float MOVE_ZONE_SPEED = 4;
  static constexpr float PIXELS_PER_PANNED_UNIT = 100;
  /// A second finger within this time makes it a pinch.
  static constexpr float TOUCH_COUNT_TIME = 0.1f;

  void OnAnyPress();
  void OnPointerDown(const Engine::PointerEvent& eventData) override;
  void OnDrag(const Engine::PointerEvent& eventData) override;
  void OnMoveZoneTrigger(MoveZoneType moveZoneType, bool value);
  void OnThumbClick();
  void OnToolPainting() { _isInteractable = false; }
  void OnToolEndDrag() { _isInteractable = true; }

  Engine::Routine TouchCountCheck();
  Engine::Routine MoveZoneRoutine(bool isRight);
  void MoveCamera(float distance);

  Engine::Ref<BackgroundMakerFingerTracker> _fingerTracker;
  Engine::Ref<BackgroundMakerMoveZone> _leftMoveZone, _rightMoveZone;
  /// False while a tool finishes its stroke.
  bool _isInteractable = true;
  int _touchCount = 0;
  double _timeOfLastPress = 0;
  /// The last two fingers landed together. One of them is often on the item, where the room does not count it.
  bool _isPinchLanding = false;
  Engine::RoutineHandle _touchCountCheck, _edgeScroll;
  Engine::Ref<Engine::Camera> _camera;
  float _xRangeLimit = 0;
};

}  // namespace BackgroundMaker
