/*
 * Answers a click, while interactable, with the scene's operations first and then the code's
 * subscribers.
 */
#include "engine/ui/controls/Button.h"

namespace Engine {

void Button::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("onClick", _boundToClick);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  _boundToClick.Call();
  onClick();
}

}  // namespace Engine
