#pragma once

#include <functional>
#include <string>

#include "cloud/identity/User.h"
#include "cloud/parents/ForParentsMyAccount.h"
#include "engine/ui/controls/ScrollRect.h"

namespace OrvikCore::ForParents {

/// The parents' page. It takes the place of the scene it is opened from, and returns to it.
class ForParentsManager final : public Engine::Component {
 public:
  static constexpr const char* SCENE_NAME = "ForParents";

  /// The caller puts the parental gate before this.
  static void OpenScene();
  void CloseScene();
  bool OnBackButton();
  void RefreshView();

  // The page's buttons.
  void SignIn() { OpenWindowWhenIdle("SignIn"); }
  void SignUp() { OpenWindowWhenIdle("SignUp"); }
  void ConnectDevices() { OpenWindowWhenIdle("ConnectDevices"); }
  void LeaveFeedback() { OpenWindowWhenIdle("Feedback"); }
  void ContantSupport() { OpenWindowWhenIdle("ContactUs"); }
  void RateApp();
  void Logout();
  void PrivacyPolicy();
  void TermsOfUse();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUserSync(OrvikCloud::User::SyncType) { RefreshView(); }
  void OnScroll(Engine::Vec2 position);

  /// Hands an action to the gate. It is dropped when the page is left first.
  void PerformUserAction(std::function<void()> action);
  void OpenWindowWhenIdle(const char* windowName);

  static inline std::string _previousSceneName;

  Engine::Ref<Engine::ScrollRect> _scrollRect;
  Engine::Ref<ForParentsMyAccount> _myAccount;
  Engine::Ref<Engine::Node> _about, _cat;
  float _startingAboutYPosition = 0;
  bool _isClosing = false;
};

}  // namespace OrvikCore::ForParents
