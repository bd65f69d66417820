/*
 * Signs the user in with the typed address and password, or passes the address on to the
 * password-reset window. Both ways go through the gate first.
 */
#include "cloud/windows/SignIn.h"

#include "cloud/windows/ErrorMessages.h"
#include "cloud/windows/ForgotPassword.h"

namespace OrvikCore {

void SignIn::Describe(Engine::Fields& fields) {
  CloudWindow::Describe(fields);
  fields("emailInputField", _emailInputField);
  fields("passwordInputField", _passwordInputField);
  fields.Operation("OnTapSignIn", this, &SignIn::OnTapSignIn);
  fields.Operation("OnForgotPasswordClick", this, &SignIn::OnForgotPasswordClick);
}

void SignIn::OnTapSignIn() {
  PerformUserAction([this] { SignInInternal(); });
}

void SignIn::OnForgotPasswordClick() {
  // The gate covers the screen for as long as it has to wait.
  PerformUserAction([this] {
    CloseWindow();
    ForgotPassword::Show(_emailInputField->GetText());
  });
}

// Reads the fields only when the gate lets the action run, so edits made until then count.
void SignIn::SignInInternal() {
  Cloud().Login(_emailInputField->GetText(), _passwordInputField->GetText(), BlockUntilReply(this, OnReply));
}

// After a failure the window stays open for another try. If it was closed before the reply, an
// error is still shown.
void SignIn::OnReply(SignIn* window, const OrvikCloud::LoginResponse& reply) {
  if (!reply.IsResultOk()) return ShowError(ErrorMessages::ForSignIn(reply.userErrorType));
  if (window) window->CloseWindow();
}

}  // namespace OrvikCore
