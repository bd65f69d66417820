#pragma once

#include "engine/ui/Bindings.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// Something to tap. It needs a graphic on or under its node. See `Selectable` for its looks and `Bindings` for
/// "onClick".
///
///     "Button": { "onClick": "OnTapClose", "pressedSprite": "Windows/close_pressed" }
class Button : public Selectable, public ClickHandler {
 public:
  /// Raised after the operations that the scene bound.
  Event<> onClick;

  std::string BoundOperation() const { return _boundToClick.FirstOperation(); }

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  Transition DefaultTransition() const override { return Transition::Tint; }

  Bindings _boundToClick;
};

}  // namespace Engine
