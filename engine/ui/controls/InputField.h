#pragma once

#include "engine/input/Input.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextEditor.h"

namespace Engine {

/// A box to type in. A tap gives it the keyboard; a press elsewhere takes that away, and Tab passes it on. The label
/// is a `Text` under it, which it fills, clips and scrolls; the placeholder is a graphic shown while it is empty.
/// A text that begins in a script written from right to left stands at the other side.
///
///     "InputField": { "label": "Text", "placeholder": "Hint", "password": true, "multiLine": true,
///                     "characterLimit": 120, "selectedSprite": "Windows/field_focused" }
class InputField final : public Selectable, public ClickHandler {
 public:
  /// The one that has the keyboard, if any.
  static InputField* Focused() { return _focused; }

  std::string GetText() const { return _editor.GetText(); }
  void SetText(std::string_view text);

  bool IsFocused() const { return Focused() == this; }
  void Focus();
  void Unfocus();

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnSelectionStateChanged(SelectionState state) override;

  void Type(const std::string& text);
  void PressKey(Key key);
  void MoveCaretTo(Vec2 labelPoint);
  void FocusNext();
  bool IsCovered() const;
  void ShowText();
  void ShowCaret();
  Routine Blink();

  static inline Ref<InputField> _focused;

  Ref<Text> _label;
  Ref<Graphic> _placeholder;
  bool _isPassword = false;
  bool _isMultiLine = false;
  int _characterLimit = 0;
  bool _isRightToLeft = false;
  TextEditor _editor;
  Ref<Node> _caret;
  RoutineHandle _blinking;
};

}  // namespace Engine
