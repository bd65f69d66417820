/*
 * Runs the parents' page from opening to return. OpenScene remembers the active scene and loads
 * this one, and CloseScene loads the remembered scene again. In between, sync events and logging
 * out refresh the account card, and scrolling moves the about node. Most buttons go through
 * PerformUserAction, which hands the work to OrvikCloudManager and drops it if the page has begun
 * to close by the time it runs.
 */
#include "cloud/parents/ForParentsManager.h"

#include "cloud/identity/User.h"
#include "cloud/protocol/OrvikCloudManager.h"
#include "cloud/rating/RatingFlow.h"
#include "engine/scene/Scenes.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Screen.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::ForParents {
namespace {

using OrvikCloud::User;

constexpr const char* FALLBACK_SCENE = "Home";
constexpr float ABOUT_TRAVEL = 4000;
constexpr Engine::Vec2 TABLET_CAT_POSITION{-502, -1247};
constexpr float TABLET_CAT_SCALE = 0.53095943f;

}  // namespace

void ForParentsManager::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("scrollRect", _scrollRect);
  fields("myAccount", _myAccount);
  fields("about", _about);
  fields("cat", _cat);
  fields.Operation("CloseScene", this, &ForParentsManager::CloseScene);
  fields.Operation("SignIn", this, &ForParentsManager::SignIn);
  fields.Operation("SignUp", this, &ForParentsManager::SignUp);
  fields.Operation("ConnectDevices", this, &ForParentsManager::ConnectDevices);
  fields.Operation("LeaveFeedback", this, &ForParentsManager::LeaveFeedback);
  fields.Operation("ContantSupport", this, &ForParentsManager::ContantSupport);
  fields.Operation("RateApp", this, &ForParentsManager::RateApp);
  fields.Operation("Logout", this, &ForParentsManager::Logout);
  fields.Operation("PrivacyPolicy", this, &ForParentsManager::PrivacyPolicy);
  fields.Operation("TermsOfUse", this, &ForParentsManager::TermsOfUse);
}

void ForParentsManager::OpenScene() {
  SoundManager::Instance->Play("soundNotif");
  // The name has to be read before Load replaces the active scene. It is static because the
  // instance that uses it belongs to the scene being loaded.
  _previousSceneName = Engine::Scenes::Active().Name();
  Engine::Scenes::Load(SCENE_NAME);
}

void ForParentsManager::CloseScene() {
  // The first call sets the flag and goes on; later ones, such as a second tap or the back button,
  // stop here. The same flag cancels actions still waiting in PerformUserAction.
  if (std::exchange(_isClosing, true)) return;
  SoundManager::Instance->Play(SoundManager::BUTTON_CLICK);
  // Nothing is remembered when the scene was entered other than through OpenScene, so there has to
  // be a scene to fall back on.
  if (_previousSceneName.empty()) {
    Utils::SystemLog("_previousSceneName is null or empty!");
    _previousSceneName = FALLBACK_SCENE;
  }
  Engine::Scenes::Load(_previousSceneName);
}

bool ForParentsManager::OnBackButton() {
  CloseScene();
  return true;
}

void ForParentsManager::OnCreate() {
  User::OnSyncAction.Subscribe(this, &ForParentsManager::OnUserSync);
  WindowManager::OnBackButtonAction.Subscribe(this, &ForParentsManager::OnBackButton);
  _scrollRect->onValueChanged.Subscribe(this, &ForParentsManager::OnScroll);
}

void ForParentsManager::OnFirstFrame() {
  // OnScroll measures from this resting height and not from the current one, so its offsets do not
  // add up from call to call.
  _startingAboutYPosition = _about->LocalPosition().y;
  RefreshView();
  // Other screen types keep the cat where the page itself places it.
  if (Utils::GetScreenType() == ScreenType::LandscapeTablet) {
    _cat->SetAnchoredPosition(TABLET_CAT_POSITION);
    _cat->SetLocalScale(TABLET_CAT_SCALE);
  }
}

void ForParentsManager::OnScroll(Engine::Vec2 position) {
  // At y = 1 the offset is 0, at 0.75 it is 1000 and at 0 it is the full 4000. Values above 1
  // would give a negative offset, which max holds at 0.
  _about->SetLocalPosition({0, _startingAboutYPosition + std::max(0.f, (1 - position.y) * ABOUT_TRAVEL)});
}

void ForParentsManager::RefreshView() {
  if (_myAccount) _myAccount->RefreshView();
}

void ForParentsManager::RateApp() {
  PerformUserAction([] { RatingFlow::RateApp(false); });
}

void ForParentsManager::Logout() {
  PerformUserAction([this] {
    User::Logout();
    // The card is redrawn at once, without waiting for a sync event.
    RefreshView();
  });
}

// This window and the terms open directly, without going through PerformUserAction.
void ForParentsManager::PrivacyPolicy() { WindowManager::Instance->OpenWindow("PrivacyPolicy"); }

void ForParentsManager::TermsOfUse() { WindowManager::Instance->OpenWindow("TermsOfUse"); }

void ForParentsManager::PerformUserAction(std::function<void()> action) {
  // The flag is read when the action runs, not when the button is pressed. A tap on SignIn
  // followed by leaving the page therefore opens no window over the next scene.
  OrvikCloud::OrvikCloudManager::Instance->TryPerformUserAction({this, [this, action] {
                                                                   if (!_isClosing) action();
                                                                 }});
}

void ForParentsManager::OpenWindowWhenIdle(const char* windowName) {
  // Only the pointer is captured, so windowName must outlive the wait. The callers pass string
  // literals.
  PerformUserAction([windowName] { WindowManager::Instance->OpenWindow(windowName); });
}

}  // namespace OrvikCore::ForParents
