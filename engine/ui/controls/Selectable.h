#pragma once

#include <optional>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// A control that can be held down and switched off, and may show which of these it is.
///
///     "interactable": false, "targetGraphic": "Icon", "transition": "Tint", "pressedColor": "#C8C8C8",
///     "disabledColor": "#C8C8C880", "pressedSprite": "UI/next_pressed", "selectedSprite": ..., "disabledSprite": ...
///
/// The target is by default the first graphic on or under the node. With no "transition" given, a control that has
/// state sprites swaps them; any other does not change its looks, except a button, which is tinted.
/// An override of a step or a handler calls its base.
class Selectable : public Component, public PressHandler {
 public:
  enum class Transition { None, Tint, SpriteSwap };
  enum class SelectionState { Normal, Pressed, Selected, Disabled };

  /// What stands in for the image's own sprite in each state; none leaves it.
  struct SpriteState {
    SpritePtr pressed, selected, disabled;
  };

  /// Its own flag is set, and no canvas group above it says otherwise.
  bool IsInteractable() const;
  void SetInteractable(bool isInteractable);
  /// Interactable, and held by a finger that came down on it.
  bool IsPressed() const { return !_fingers.empty() && IsInteractable(); }
  SelectionState GetSelectionState() const;

  Graphic* TargetGraphic() const;
  void SetTransition(Transition transition);
  void SetSpriteState(SpriteState sprites);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { Refresh(); }

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override;

  /// After the looks have followed the change.
  virtual void OnSelectionStateChanged(SelectionState /*state*/) {}
  virtual Transition DefaultTransition() const { return Transition::None; }
  /// For a control that stays chosen after the finger has left, like a text field being edited.
  void SetSelected(bool isSelected);

 private:
  void Refresh();
  void Show(SelectionState state, Transition transition) const;
  Transition ActiveTransition() const;

  bool _isInteractable = true;
  bool _isSelected = false;
  std::vector<int> _fingers;
  SelectionState _shownState = SelectionState::Normal;
  std::optional<Transition> _transition;
  Ref<Graphic> _targetGraphic;
  Color _pressedColor{0.8f, 0.8f, 0.8f, 1};
  Color _disabledColor{0.85f, 0.85f, 0.85f, 1};
  SpriteState _sprites;
};

}  // namespace Engine
