/*
 * Declares the sign-up window, whose public operations start from its buttons; the reply handler
 * is static and takes the window as a pointer that may be null.
 */
#pragma once

#include "cloud/windows/CloudWindow.h"
#include "engine/ui/controls/InputField.h"

namespace OrvikCore {

/// Turns the anonymous user into an account.
class SignUp final : public CloudWindow {
 public:
  void OnTapSignUp();
  void PrivacyPolicy();
  void TermsOfUse();

  void Describe(Engine::Fields& fields) override;

 private:
  void SignUpInternal();
  static void OnReply(SignUp* window, const OrvikCloud::SignupLinkResponse& reply);

  Engine::Ref<Engine::InputField> _emailInputField, _passwordInputField;
};

}  // namespace OrvikCore
