#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Colliders.h"

namespace BackgroundMaker {

enum class MoveZoneType { None = 0, Right = 1, Left = 2 };

/// A strip at one edge of the view, a child of the camera. Only the finger tracker meets it.
class BackgroundMakerMoveZone final : public Engine::Component {
 public:
  /// True when the zone is entered, false when it is left.
  static inline Engine::Event<MoveZoneType, bool> OnMoveZoneTriggerAction;

  void Init();

  void OnTriggerBegin(Engine::Collider2D&) override { OnMoveZoneTriggerAction(_moveZoneType, true); }
  void OnTriggerEnd(Engine::Collider2D&) override { OnMoveZoneTriggerAction(_moveZoneType, false); }
  void Describe(Engine::Fields& fields) override;

 private:
  MoveZoneType _moveZoneType = MoveZoneType::None;
  Engine::Ref<Engine::BoxCollider2D> _collider;
};

}  // namespace BackgroundMaker
