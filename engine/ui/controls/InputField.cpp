/*
 * Joins a TextEditor, which holds the text and the caret, to a Text label that displays them.
 * Focus subscribes the field to the shared keyboard input and Unfocus undoes that, with a static
 * reference keeping it to one field at a time. Typing and keys change the editor first, and
 * ShowText then brings the label, its alignment and scrolling, the placeholder and the caret into
 * line. A change to the editor therefore has to be followed by ShowText.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/text/Unicode.h"

namespace Engine {
namespace {

constexpr char32_t PASSWORD_DOT = U'\u2022';
constexpr float CARET_WIDTH_IN_EMS = 0.07f;
constexpr double BLINK_SECONDS = 0.5;

/// The key that does in a text running from right to left what `key` does in another.
Key Opposite(Key key) {
  switch (key) {
    case Key::Left: return Key::Right;
    case Key::Right: return Key::Left;
    case Key::Home: return Key::End;
    case Key::End: return Key::Home;
    default: return key;
  }
}

}  // namespace

void InputField::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("label", _label);
  fields("placeholder", _placeholder);
  fields("password", _isPassword);
  fields("multiLine", _isMultiLine);
  fields("characterLimit", _characterLimit);
}

void InputField::OnCreate() {
  _label->SetRichText(false);
  _label->SetBestFit(false);
  _label->SetWraps(_isMultiLine);
  _label->SetReorders(true);
  ShowText();
}

void InputField::OnDisable() {
  Unfocus();
  Selectable::OnDisable();
}

void InputField::OnSelectionStateChanged(SelectionState state) {
  if (state == SelectionState::Disabled) Unfocus();
}

void InputField::SetText(std::string_view text) {
  _editor.Clear();
  // Goes through Type so that the line and length rules for typed text also hold for text set by
  // code.
  Type(std::string(text));
}

void InputField::OnPointerClick(const PointerEvent& event) {
  Focus();
  // Focus() refuses when the field is not running or not interactable.
  if (!IsFocused()) return;
  MoveCaretTo(Canvas::ScreenToLocal(_label->GetNode(), event.position));
  ShowText();
}

void InputField::Focus() {
  if (IsFocused() || !IsRunning() || !IsInteractable()) return;
  // The old field must let go before the new one takes over, because its Unfocus() clears the
  // shared reference and WantsText.
  if (_focused) _focused->Unfocus();
  _focused = this;
  Input::WantsText = true;
  Input::OnText.Subscribe(this, &InputField::Type);
  Input::OnKey.Subscribe(this, &InputField::PressKey);
  Input::OnAnyPress.Subscribe(this, [this](const PointerEvent& event) {
    // A press on the field or on a node under it keeps the focus.
    if (!event.hit || !event.hit->IsWithin(&GetNode())) Unfocus();
  });
  SetSelected(true);
  ShowText();
}

void InputField::Unfocus() {
  if (!IsFocused()) return;
  // Cleared before the ShowText() below, which then scrolls back to the start and draws no caret.
  _focused = nullptr;
  Input::WantsText = false;
  Input::OnText.Unsubscribe(this);
  Input::OnKey.Unsubscribe(this);
  Input::OnAnyPress.Unsubscribe(this);
  _blinking.Stop();
  if (_caret) _caret->SetActive(false);
  SetSelected(false);
  if (_label) ShowText();
}

void InputField::FocusNext() {
  const Canvas* canvas = Canvas::RootOf(GetNode());
  if (!canvas) return;
  std::vector<InputField*> fields = canvas->GetNode().GetAllInChildren<InputField>();
  // The fields after this one, then those before it. One that another window covers cannot be touched, and is skipped.
  std::ranges::rotate(fields, std::ranges::find(fields, this));
  const auto next = std::ranges::find_if(fields, [this](const InputField* field) {
    return field != this && field->IsRunning() && field->IsInteractable() && !field->IsCovered();
  });
  if (next != fields.end()) (*next)->Focus();
}

bool InputField::IsCovered() const {
  const Node& node = GetNode();
  // Casts at the field's centre. The foremost hit must be the field or something under it; no hit
  // at all also counts as covered.
  const std::vector<Node*> hits = RaycastAll(Canvas::WorldToScreen(node).Point(node.WorldRect().Center()));
  return hits.empty() || !hits.front()->IsWithin(&node);
}

void InputField::Type(const std::string& text) {
  // A negative limit is raised to 0, since the cast would turn it into a huge one.
  _editor.Insert(text, _isMultiLine, static_cast<size_t>(std::max(_characterLimit, 0)));
  ShowText();
}

void InputField::PressKey(Key key) {
  const Rect caret = _label->CaretRect(_editor.GetCaret());
  // The y axis points up. With a caret 20 high centred at 50, Up looks for a place at 70 and Down
  // for one at 30.
  const Vec2 lineDown(0, -caret.Height());
  constexpr float FAR = std::numeric_limits<float>::max();
  switch (_isRightToLeft ? Opposite(key) : key) {
    case Key::Backspace: _editor.EraseBackward(); break;
    case Key::Delete: _editor.EraseForward(); break;
    case Key::Left: _editor.MoveLeft(); break;
    case Key::Right: _editor.MoveRight(); break;
    case Key::Up: MoveCaretTo(caret.Center() - lineDown); break;
    case Key::Down: MoveCaretTo(caret.Center() + lineDown); break;
    // A point far beyond the line makes the nearest place the line's own end.
    case Key::Home: MoveCaretTo({-FAR, caret.Center().y}); break;
    case Key::End: MoveCaretTo({FAR, caret.Center().y}); break;
    case Key::Tab: return FocusNext();
    case Key::Enter: return _isMultiLine ? Type("\n") : Unfocus();
  }
  ShowText();
}

void InputField::MoveCaretTo(Vec2 labelPoint) { _editor.MoveTo(_label->PlaceNearest(labelPoint)); }

void InputField::ShowText() {
  const size_t length = _editor.GetLength();
  // A password shows one dot for each unit of the editor's length, so a caret position means the
  // same in both.
  _label->SetText(_isPassword ? Unicode::Encode(std::u32string(length, PASSWORD_DOT)) : GetText());
  const bool isRightToLeft = Unicode::StartsRightToLeft(Unicode::Decode(_label->GetText()));
  // Mirroring twice restores the alignment, so it is done only when the direction changes:
  // UpperLeft becomes UpperRight, and the next change turns it back. The direction comes from the
  // text shown, which for a password is the dots.
  if (std::exchange(_isRightToLeft, isRightToLeft) != isRightToLeft)
    _label->SetAlignment(Mirrored(_label->Alignment()));
  _label->ScrollTo(IsFocused() ? _editor.GetCaret() : 0);
  if (_placeholder) _placeholder->SetEnabled(length == 0);
  if (IsFocused()) ShowCaret();
}

void InputField::ShowCaret() {
  if (!_caret) {
    _caret = Node::Create("Caret", &_label->GetNode());
    _caret->Add<Image>()->SetRaycastTarget(false);
  }
  const Rect line = _label->CaretRect(_editor.GetCaret());
  const Rect room = _label->GetNode().LocalRect();
  _caret->Get<Image>()->SetColor(_label->GetColor());
  _caret->SetSizeDelta({CARET_WIDTH_IN_EMS * static_cast<float>(_label->FontSize()), line.Height()});
  // Kept within the label's width, so that a caret past its edge remains visible.
  _caret->SetLocalPosition({std::max(std::min(line.min.x, room.max.x), room.min.x), line.Center().y});
  // Restarting on every refresh begins with the shown phase, so the caret does not blink away
  // while someone types.
  _blinking.Stop();
  _blinking = StartRoutine(Blink());
}

Routine InputField::Blink() {
  for (bool isShown = true;; isShown = !isShown) {
    _caret->SetActive(isShown);
    co_await Seconds(BLINK_SECONDS);
  }
}

}  // namespace Engine
