/*
 * Backs the account sign-up form. Describe binds the two text inputs and the button operations by
 * name. A tap sends both texts, as typed, to the cloud through PerformUserAction, and the reply
 * either shows an error or closes the window.
 */
#include "cloud/windows/SignUp.h"

#include "cloud/windows/ErrorMessages.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {

void SignUp::Describe(Engine::Fields& fields) {
  CloudWindow::Describe(fields);
  fields("emailInputField", _emailInputField);
  fields("passwordInputField", _passwordInputField);
  fields.Operation("OnTapSignUp", this, &SignUp::OnTapSignUp);
  fields.Operation("PrivacyPolicy", this, &SignUp::PrivacyPolicy);
  fields.Operation("TermsOfUse", this, &SignUp::TermsOfUse);
}

void SignUp::OnTapSignUp() {
  PerformUserAction([this] { SignUpInternal(); });
}

void SignUp::PrivacyPolicy() { WindowManager::Instance->OpenWindow("PrivacyPolicy"); }

void SignUp::TermsOfUse() { WindowManager::Instance->OpenWindow("TermsOfUse"); }

void SignUp::SignUpInternal() {
  Cloud().SignupLink(_emailInputField->GetText(), _passwordInputField->GetText(), BlockUntilReply(this, OnReply));
}

void SignUp::OnReply(SignUp* window, const OrvikCloud::SignupLinkResponse& reply) {
  if (!reply.IsResultOk()) return ShowError(ErrorMessages::ForSignUp(reply.userErrorType));
  // The window may be gone when the reply arrives, so errors are shown without touching it and
  // closing needs this check.
  if (window) window->CloseWindow();
}

}  // namespace OrvikCore
