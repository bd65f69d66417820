#pragma once

#include <vector>

#include "cloud/windows/CloudWindow.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/InputField.h"
#include "engine/video/VideoPlayer.h"

namespace OrvikCore {

/// The wizard that leads a parent to an account, and then shows how to sign in with it on another device.
class ConnectDevices final : public CloudWindow {
 public:
  /// `OtherDeviceInstructions` and `SignIn` are reached only from a template that starts there.
  enum class Mode { Start, SignUp, SignIn, PostSignUp, OtherDeviceInstructions };

  void OnClickOkButton();
  void OpenPrivacyPolicy();
  void OpenTermsOfUse();
  void ForgotPassword();

  void Describe(Engine::Fields& fields) override;

  bool ShouldShowParentalGateIfUserNotSigned = true;

 private:
  void OnCreate() override;

  void LeaveStart();
  void SendSignUp();
  void SendSignIn();
  static void OnSignUpReply(ConnectDevices* window, const OrvikCloud::SignupLinkResponse& reply);
  static void OnSignInReply(ConnectDevices* window, const OrvikCloud::LoginResponse& reply);

  void AdvanceTo(Mode mode);
  void SyncStepToView();
  void PlayVideoIfDue();
  void InitDots();
  void SyncDotsAppearance();

  Engine::Ref<Engine::Node> _start, _signUp, _signIn, _postSignUp, _otherDeviceInstructions;
  Engine::Ref<Engine::InputField> _signUpEmailInputField, _signUpPasswordInputField;
  Engine::Ref<Engine::InputField> _signInEmailInputField, _signInPasswordInputField;
  Engine::Ref<Engine::RawImage> _videoImage;
  Engine::Ref<Engine::VideoPlayer> _videoPlayer;
  std::vector<Engine::Ref<Engine::Image>> _dots;
  Engine::SpritePtr _activeDotSprite, _inactiveDotSprite;
  Mode _currentMode = Mode::Start;
  int _currentActiveDotIndex = 0;
};

}  // namespace OrvikCore
