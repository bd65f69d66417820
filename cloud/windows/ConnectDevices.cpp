/*
 * Runs the wizard as a small state machine on `_currentMode`, driven by one OK button. From
 * `Start` it goes to `SignUp` and on to `PostSignUp`, or straight to `PostSignUp` when there is an
 * account already; a template that starts at `OtherDeviceInstructions` goes on to `SignIn`.
 * `AdvanceTo` makes each move and brings the dots, the visible step and the video into line with
 * it. Sign-up and sign-in wait for the gate and then for a reply, and only a successful reply
 * moves the wizard on or closes it.
 */
#include "cloud/windows/ConnectDevices.h"

#include "cloud/identity/User.h"
#include "cloud/parents/ForParentsManager.h"
#include "cloud/windows/ErrorMessages.h"
#include "device/Phone.h"
#include "engine/scene/Scenes.h"
#include "framework/utils/Logging.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {
namespace {

using OrvikCloud::User;

constexpr const char* MAKERS_SITE = "https://orvikgames.example";
constexpr const char* PRIVACY_POLICY_PATH = "/privacy";
// With an account the steps are `Start` and `PostSignUp`; without one `SignUp` comes between them,
// which makes three.
constexpr int STEPS_WITH_AN_ACCOUNT = 2;
constexpr int STEPS_WITHOUT_AN_ACCOUNT = 3;

}  // namespace

void ConnectDevices::Describe(Engine::Fields& fields) {
  CloudWindow::Describe(fields);
  fields("start", _start);
  fields("signUp", _signUp);
  fields("signIn", _signIn);
  fields("postSignUp", _postSignUp);
  fields("otherDeviceInstructions", _otherDeviceInstructions);
  fields("signUpEmailInputField", _signUpEmailInputField);
  fields("signUpPasswordInputField", _signUpPasswordInputField);
  fields("signInEmailInputField", _signInEmailInputField);
  fields("signInPasswordInputField", _signInPasswordInputField);
  fields("videoImage", _videoImage);
  fields("dots", _dots);
  fields("activeDotSprite", _activeDotSprite);
  fields("inactiveDotSprite", _inactiveDotSprite);
  fields("currentMode", _currentMode);
  fields("currentActiveDotIndex", _currentActiveDotIndex);
  fields.Operation("OnClickOkButton", this, &ConnectDevices::OnClickOkButton);
  fields.Operation("OpenPrivacyPolicy", this, &ConnectDevices::OpenPrivacyPolicy);
  fields.Operation("OpenTermsOfUse", this, &ConnectDevices::OpenTermsOfUse);
  fields.Operation("ForgotPassword", this, &ConnectDevices::ForgotPassword);
}

void ConnectDevices::OnCreate() {
  CloudWindow::OnCreate();
  _videoPlayer = GetNode().Get<Engine::VideoPlayer>();
  // Subscribed before `Prepare`, so that the end of the preparation cannot be missed.
  _videoPlayer->OnPrepared.Subscribe(this, &ConnectDevices::PlayVideoIfDue);
  _videoPlayer->Prepare();
  // No `AdvanceTo` has run yet, so the first step has to be shown from here.
  SyncStepToView();
  InitDots();
}

void ConnectDevices::OnClickOkButton() {
  SoundManager::Instance->Play(SoundManager::BUTTON_CLICK);
  switch (_currentMode) {
    case Mode::Start: return LeaveStart();
    case Mode::SignUp: return PerformUserAction([this] { SendSignUp(); });
    case Mode::SignIn: return PerformUserAction([this] { SendSignIn(); });
    case Mode::PostSignUp: return CloseWindow();
    case Mode::OtherDeviceInstructions: return AdvanceTo(Mode::SignIn);
  }
  // Each mode returns from the switch, so this is reached only by a value outside the enum.
  Utils::SystemLogError("No case found for step[{}]", Engine::EnumName(_currentMode));
}

void ConnectDevices::OpenPrivacyPolicy() {
  // The policy that holds is that of the service which is to keep the account.
  const std::string host = Cloud().GetHost();
  Device::Phone::Current().GetIntents().OpenUrl((host.empty() ? MAKERS_SITE : host) + PRIVACY_POLICY_PATH);
}

void ConnectDevices::OpenTermsOfUse() { WindowManager::Instance->OpenWindow("TermsOfUse"); }

void ConnectDevices::ForgotPassword() {
  CloseWindow();
  WindowManager::Instance->OpenWindow("ForgotPassword");
}

void ConnectDevices::LeaveStart() {
  // A signed-up user skips both the parental gate and the sign-up step.
  if (User::IsSignedUser()) return AdvanceTo(Mode::PostSignUp);

  const Engine::Callback<> goOn(this, [this] { AdvanceTo(Mode::SignUp); });
  // In the parents' scene the user counts as already past the parental gate and is not asked
  // again.
  const bool isBehindTheGate = Engine::Scenes::Active().Name() == ForParents::ForParentsManager::SCENE_NAME;
  if (ShouldShowParentalGateIfUserNotSigned && !isBehindTheGate) {
    WindowManager::Instance->OpenPerentalControlWithAction(goOn);
  } else {
    goOn();
  }
}

// The fields are read when the gate lets the action run, not at the click. `BlockUntilReply` is
// evaluated as an argument, so the screen is covered before the request goes out.
void ConnectDevices::SendSignUp() {
  Cloud().SignupLink(_signUpEmailInputField->GetText(), _signUpPasswordInputField->GetText(),
                     BlockUntilReply(this, OnSignUpReply));
}

void ConnectDevices::SendSignIn() {
  Cloud().Login(_signInEmailInputField->GetText(), _signInPasswordInputField->GetText(),
                BlockUntilReply(this, OnSignInReply));
}

// An error is shown even when the window has closed meanwhile. If it is still open it stays on
// `SignUp`, so the parent can correct the input and try again.
void ConnectDevices::OnSignUpReply(ConnectDevices* window, const OrvikCloud::SignupLinkResponse& reply) {
  if (!reply.IsResultOk()) return ShowError(ErrorMessages::ForSignUp(reply.userErrorType));
  if (window) window->AdvanceTo(Mode::PostSignUp);
}

void ConnectDevices::OnSignInReply(ConnectDevices* window, const OrvikCloud::LoginResponse& reply) {
  if (!reply.IsResultOk()) return ShowError(ErrorMessages::ForSignIn(reply.userErrorType));
  if (window) window->CloseWindow();
}

void ConnectDevices::AdvanceTo(Mode mode) {
  _currentMode = mode;
  // The dot counts the steps taken and does not follow the enum: going from `Start` straight to
  // `PostSignUp` moves it from 0 to 1, though `PostSignUp` has the value 3.
  ++_currentActiveDotIndex;
  SyncDotsAppearance();
  SyncStepToView();
}

void ConnectDevices::SyncStepToView() {
  _start->SetActive(_currentMode == Mode::Start);
  _signUp->SetActive(_currentMode == Mode::SignUp);
  _signIn->SetActive(_currentMode == Mode::SignIn);
  _postSignUp->SetActive(_currentMode == Mode::PostSignUp);
  _otherDeviceInstructions->SetActive(_currentMode == Mode::OtherDeviceInstructions);
  PlayVideoIfDue();
}

// The video needs both the right step and a finished preparation, and either can come last. It is
// therefore called on each change of step and when the player is prepared; the call that finds
// both true starts it.
void ConnectDevices::PlayVideoIfDue() {
  if (_currentMode != Mode::PostSignUp || !_videoPlayer->IsPrepared()) return;
  _videoImage->SetTexture(_videoPlayer->GetTexture());
  _videoPlayer->Play();
}

void ConnectDevices::InitDots() {
  // Only at set-up: signing up on the way must not take a dot away.
  const int steps = User::IsSignedUser() ? STEPS_WITH_AN_ACCOUNT : STEPS_WITHOUT_AN_ACCOUNT;
  // With an account and three dots, indices 0 and 1 are below 2 and stay, and the dot at index 2
  // is hidden.
  for (int index = 0; const auto& dot : _dots) dot->GetNode().SetActive(index++ < steps);
  SyncDotsAppearance();
}

void ConnectDevices::SyncDotsAppearance() {
  for (int index = 0; const auto& dot : _dots) {
    dot->SetSprite(index++ == _currentActiveDotIndex ? _activeDotSprite : _inactiveDotSprite);
  }
}

}  // namespace OrvikCore
