#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace BackgroundMaker {

/// Something that a finger carries round the room. Its handlers are also called from code, with the events of the
/// catalogue cell on which the drag began.
class DragDropItemBase : public Engine::Component, public Engine::DragHandler, public Engine::ClickHandler {
 public:
  /// Only the first call counts.
  virtual void InitIfNeeded(bool isInteractable);
  bool IsInteractable() const { return _isInteractable; }
  bool IsInited() const { return _isInited; }
  bool IsDragged() const { return _isDragged; }
  /// A drag has picked it up, and has yet to put it down. Stopping the following does not end this.
  bool IsCarried() const { return _isCarried; }

  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;
  void OnPointerClick(const Engine::PointerEvent& event) override;
  void Describe(Engine::Fields& fields) override;

 protected:
  virtual void SetCamera() = 0;
  /// Follows the finger, keeping the grabbed point under it.
  virtual Engine::Routine SyncPosition();
  virtual void WhileSyncPosition() {}
  virtual void OnBeginDragInternal() {}
  virtual void OnEndDragInternal() {}
  virtual void OnPointerClickInternal() { AnimateRotate(); }
  virtual void AnimateRotate();
  virtual void CheckIfNeededToReturnToInitialPosition();
  /// Gives the seconds that the way takes.
  virtual float ReturnToInitialPosition();
  virtual void OnCompleteReturnToInitialPosition() { _isInteractable = true; }
  virtual void StopSyncPosition();

  /// Where the dragging finger is in the room.
  Engine::Vec2 PointerWorldPoint() const;
  /// The loop of `SyncPosition`, for a grab at this distance from the node's origin.
  Engine::Routine Follow(Engine::Vec2 grabOffset);
  /// One step of that loop.
  virtual void MoveWithFinger(Engine::Vec2 target) { GetNode().SetPosition(target); }

  Engine::Ref<Engine::Camera> _camera;
  Engine::Vec2 _fixedOffset{0};
  bool _isInteractable = false;

 private:
  static constexpr float RETURN_TIME = 0.5f;

  Engine::Vec2 _initialPosition{0};
  Engine::RoutineHandle _syncPosition;
  int _finger = 0;
  bool _isInited = false;
  bool _isDragged = false;
  bool _isCarried = false;
  bool _isPressedWhileNotInteractable = false;
};

}  // namespace BackgroundMaker
