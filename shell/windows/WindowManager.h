#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "shell/scenes/FlagHook.h"
#include "shell/windows/BackSceneLoadConfig.h"
#include "shell/windows/Window.h"

namespace OrvikCore {

class AndroidDialog;
class OrvikNotification;
class ParentalGateDate;

/// Opens the pop-up windows and keeps them in order, shows the toast, the click blocker and the parental gate, and
/// answers the back key. All of them are children of its canvas.
class WindowManager final : public Engine::Singleton<WindowManager> {
 public:
  using Action = std::function<void()>;

  static constexpr auto& instance = Instance;

  /// Asked on the back key when nothing is open; true says that the key was handled.
  static inline FlagHook OnBackButtonAction;
  /// Connected by the library, which mutes the game's channels while its scene is open.
  static inline std::function<bool()> IsLibrarySceneOpen;

  /// Opens the template "OrvikCore/Windows/`windowName`". None when a window of that name is open already.
  Window* OpenWindow(const std::string& windowName);
  Window* OpenWindowFromPath(const std::string& path, bool allowMultipleOfTheSameType = false);

  /// Dropped while another message is showing.
  void ShowMessage(const std::string& title, const std::string& text, const std::string& buttonText);
  void ShowErrorMessage(const std::string& text) { ShowMessage("Error", text, "OK"); }
  void ShowSuccessMessage(const std::string& text) { ShowMessage("Success", text, "OK"); }
  void OpenNotification(const std::string& massage);
  /// A plain switch: one hide undoes any number of shows.
  void ShowClickBlocker();
  void HideClickBlocker();
  void ShowAndroidDialog();

  /// `onWrongAnswer` runs when the gate is closed unanswered. Both can outlive their caller, so they hold `Ref`s.
  void OpenPerentalControlWithAction(Action onRightAnswer, Action onWrongAnswer = {});
  void OpenWindowWithPerentalControl(const std::string& windowName);
  void OpenWindowWithPerentalControlFromPath(const std::string& path);
  Engine::Node* ParentalControlTransform() const;

  /// What is on top: the toast, the gate, the last window opened, or none.
  Engine::Component* GetActiveWindow();
  bool AreThereAnyVisibleWindows() const { return !_openWindows.empty(); }
  void OnWindowDestroyed(Window& window);

  /// On the channel that is audible at the moment.
  static void PlaySound(const std::string& soundName);
  void PlayHideSound() const { PlaySound(_prentelControlHideSoundName); }

  void AddNameBackScene(const Name_Back_Scene& nameBackScene);
  void Describe(Engine::Fields& fields) override;

  bool IsBackButtonEnable = true;

 private:
  void OnInstanceCreated() override;
  void OnUpdate() override;
  Window* OpenFromTemplate(const Engine::Template& windowTemplate, bool allowMultipleOfTheSameType);
  void CloseActiveWindow(Engine::Component& active);
  void GoToBackScene();

  Name_Back_Scene _nameBackScene;
  Engine::Ref<OrvikNotification> _notification;
  Engine::Ref<AndroidDialog> _androidDialog;
  Engine::Ref<Engine::Node> _clickBlocker;
  std::string _prentelControlPopUpSoundName;
  std::string _prentelControlHideSoundName;
  /// In opening order.
  std::vector<Engine::Ref<Window>> _openWindows;
  Engine::Ref<ParentalGateDate> _parentalGateDate;
};

}  // namespace OrvikCore
