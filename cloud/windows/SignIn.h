#pragma once

#include "cloud/windows/CloudWindow.h"
#include "engine/ui/controls/InputField.h"

namespace OrvikCore {

/// Signs in to an account that exists already.
class SignIn final : public CloudWindow {
 public:
  void OnTapSignIn();
  void OnForgotPasswordClick();

  void Describe(Engine::Fields& fields) override;

 private:
  void SignInInternal();
  static void OnReply(SignIn* window, const OrvikCloud::LoginResponse& reply);

  Engine::Ref<Engine::InputField> _emailInputField, _passwordInputField;
};

}  // namespace OrvikCore
