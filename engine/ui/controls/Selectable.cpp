/*
 * Derives one of four states from the control's flags and the fingers held on it, then shows it by
 * tinting the target graphic or swapping its sprite. Setters and pointer handlers change a field
 * and call Refresh, which works the state out afresh, shows it and reports a change to the
 * subclass. Setters that alter how a state is shown first put back the normal look, while the old
 * settings still say what has to be undone.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/TouchArea.h"

namespace Engine {

void Selectable::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("interactable", _isInteractable);
  fields("transition", _transition);
  fields("targetGraphic", _targetGraphic);
  fields("pressedColor", _pressedColor);
  fields("disabledColor", _disabledColor);
  fields("pressedSprite", _sprites.pressed);
  fields("selectedSprite", _sprites.selected);
  fields("disabledSprite", _sprites.disabled);
}

bool Selectable::IsInteractable() const { return _isInteractable && CanvasGroup::AllowsInteraction(GetNode()); }

void Selectable::SetInteractable(bool isInteractable) {
  _isInteractable = isInteractable;
  Refresh();
}

void Selectable::SetSelected(bool isSelected) {
  _isSelected = isSelected;
  Refresh();
}

// Disabled wins over Pressed, and Pressed over Selected. With the flag set but a canvas group
// forbidding interaction, a held control counts as Selected or Normal, because IsPressed asks the
// group too.
Selectable::SelectionState Selectable::GetSelectionState() const {
  // A canvas group sends no notice when it changes, so it only keeps the control from looking pressed.
  if (!_isInteractable) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  return _isSelected ? SelectionState::Selected : SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() const {
  if (_targetGraphic) return _targetGraphic;
  for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>()) {
    // A touch area draws nothing, so a tint on it would not be seen.
    if (!dynamic_cast<TouchArea*>(graphic)) return graphic;
  }
  return nullptr;
}

void Selectable::SetTransition(Transition transition) {
  // Going from Tint to SpriteSwap while disabled would otherwise leave the disabled colour in the
  // material, since Refresh then touches only the sprite.
  Show(SelectionState::Normal, ActiveTransition());
  _transition = transition;
  Refresh();
}

void Selectable::SetSpriteState(SpriteState sprites) {
  // Must come before the new sprites are stored: with no explicit transition they can change what
  // ActiveTransition returns.
  Show(SelectionState::Normal, ActiveTransition());
  _sprites = std::move(sprites);
  Refresh();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  _fingers.push_back(event.finger);
  Refresh();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  // The control stays pressed while another finger is still on it.
  std::erase(_fingers, event.finger);
  Refresh();
}

void Selectable::OnDisable() {
  // Otherwise the control could come back pressed when it is enabled again.
  _fingers.clear();
  Refresh();
}

Selectable::Transition Selectable::ActiveTransition() const {
  const bool hasSprites = _sprites.pressed || _sprites.selected || _sprites.disabled;
  // An explicit transition wins, even None; failing that, a single state sprite is enough to
  // choose swapping.
  return _transition.value_or(hasSprites ? Transition::SpriteSwap : DefaultTransition());
}

void Selectable::Refresh() {
  const SelectionState state = GetSelectionState();
  Show(state, ActiveTransition());
  // The state is stored even while the component is not running, so a change made then is not
  // reported later.
  if (std::exchange(_shownState, state) != state && IsRunning()) OnSelectionStateChanged(state);
}

void Selectable::Show(SelectionState state, Transition transition) const {
  Graphic* graphic = transition == Transition::None ? nullptr : TargetGraphic();
  if (!graphic) return;

  const auto pick = [state]<class T>(const T& normal, const T& pressed, const T& selected, const T& disabled) {
    switch (state) {
      case SelectionState::Pressed: return pressed;
      case SelectionState::Selected: return selected;
      case SelectionState::Disabled: return disabled;
      default: return normal;
    }
  };
  if (transition == Transition::Tint) {
    // Through the material, so that the graphic's own colour stays free for fades.
    graphic->GetMaterial().color = pick(Color::WHITE, _pressedColor, Color::WHITE, _disabledColor);
  } else if (auto* image = dynamic_cast<Image*>(graphic)) {
    // A selected control without a pressed sprite keeps its selected sprite while held, instead of
    // falling back to the image's own.
    const SpritePtr& pressed = !_sprites.pressed && _isSelected ? _sprites.selected : _sprites.pressed;
    image->SetOverrideSprite(pick(SpritePtr(), pressed, _sprites.selected, _sprites.disabled));
  }
}

}  // namespace Engine
