/*
 * Fills in a window with one button and closes it. The button's operation GotIt leads to
 * CloseWindow, which hands the final step, CloseWindowEnd, to CloseOnce as a callback.
 */
#include "shell/windows/Message.h"

namespace OrvikCore {

void Message::Describe(Engine::Fields& fields) {
  Window::Describe(fields);
  fields("title", _title);
  fields("text", _text);
  fields("buttonText", _buttonText);
  fields.Operation("GotIt", this, &Message::GotIt);
}

void Message::SetMessage(const std::string& title, const std::string& text, const std::string& buttonText) {
  _title->SetText(title);
  _text->SetText(text);
  _buttonText->SetText(buttonText);
}

void Message::CloseWindow() {
  CloseOnce([this] { CloseWindowEnd(); });
}

}  // namespace OrvikCore
