#pragma once

#include "cloud/windows/CloudWindow.h"
#include "engine/ui/controls/InputField.h"

namespace OrvikCore {

/// Asks the service to mail a link for choosing a new password.
class ForgotPassword final : public CloudWindow {
 public:
  /// Opens the window with an address filled in.
  static void Show(const std::string& email);

  void OnTapEmailMe();

  void Describe(Engine::Fields& fields) override;

 private:
  void EmailMeInternal();
  static void OnReply(ForgotPassword* window, const OrvikCloud::SendResetPasswordLinkResponse& reply);

  Engine::Ref<Engine::InputField> _emailInputField;
};

}  // namespace OrvikCore
