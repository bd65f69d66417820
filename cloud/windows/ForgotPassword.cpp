/*
 * Sends the typed address to the service once the gate allows it, and closes after a reply that
 * counts as success. `Show` is the way in for a caller that already has an address.
 */
#include "cloud/windows/ForgotPassword.h"

#include "cloud/windows/ErrorMessages.h"
#include "framework/utils/Logging.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {

void ForgotPassword::Describe(Engine::Fields& fields) {
  CloudWindow::Describe(fields);
  fields("emailInputField", _emailInputField);
  fields.Operation("OnTapEmailMe", this, &ForgotPassword::OnTapEmailMe);
}

void ForgotPassword::Show(const std::string& email) {
  auto* window = dynamic_cast<ForgotPassword*>(WindowManager::Instance->OpenWindow("ForgotPassword"));
  // The cast gives null when the opened window is of another type, or when there is none.
  if (!window) return Utils::SystemLogError("window is not ForgotPassword!");
  window->_emailInputField->SetText(email);
}

void ForgotPassword::OnTapEmailMe() {
  PerformUserAction([this] { EmailMeInternal(); });
}

void ForgotPassword::EmailMeInternal() {
  Cloud().SendResetPasswordLink(_emailInputField->GetText(), BlockUntilReply(this, OnReply));
}

void ForgotPassword::OnReply(ForgotPassword* window, const OrvikCloud::SendResetPasswordLinkResponse& reply) {
  // Each reply marked as local ends here with its own error text. For the rest, only a failed
  // mailing is reported as an error.
  if (reply.isLocalResponse) return ShowError(ErrorMessages::ForPasswordReset(reply.userErrorType));
  if (reply.DidMailFail()) return ShowError(ErrorMessages::UNKNOWN);

  // Also when the service knows no such address, so that the page does not tell who has an account.
  ShowSuccess("Please check your Email for instructions");
  if (window) window->CloseWindow();
}

}  // namespace OrvikCore
