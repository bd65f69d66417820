/*
 * Binds the fields that the message forms share and ends their requests in one way.
 */
#include "cloud/windows/MessageForm.h"

#include "cloud/windows/ErrorMessages.h"

namespace OrvikCore {

void MessageForm::Describe(Engine::Fields& fields) {
  CloudWindow::Describe(fields);
  fields("nameInputField", _nameInputField);
  fields("emailInputField", _emailInputField);
  fields("messageInputField", _messageInputField);
  // The method is virtual, so this one registration reaches the override of the actual form.
  fields.Operation("OnSubmitButtonClick", this, &MessageForm::OnSubmitButtonClick);
}

void MessageForm::Finish(MessageForm* form, const OrvikCloud::Response& reply, const std::string& successMessage) {
  if (!reply.IsResultOk()) return ShowError(ErrorMessages::UNKNOWN);
  // `form` is null when the window was closed before the reply; the success is still shown.
  if (form) form->CloseWindow();
  ShowSuccess(successMessage);
}

}  // namespace OrvikCore
