/*
 * Creates windows from templates under one canvas, where sibling order decides what covers what,
 * and sends the back key to whatever is on top. The gate is made once, inactive, and shown on
 * demand, while each window is made anew and leaves `_openWindows` when it is destroyed. With
 * nothing open, the back key goes to `OnBackButtonAction`, and if that declines, to the scene that
 * `_nameBackScene` gives for the active one.
 */
#include "shell/windows/WindowManager.h"

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "framework/utils/Resources.h"
#include "framework/utils/Screen.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/AndroidDialog.h"
#include "shell/windows/Message.h"
#include "shell/windows/OrvikNotification.h"
#include "shell/windows/ParentalGateDate.h"

namespace OrvikCore {
namespace {

constexpr const char* WINDOWS_PATH = "OrvikCore/Windows/";
constexpr float BACK_SLIDE_SECONDS = 0.5f;

struct Orientation {
  Engine::Vec2 referenceResolution;
  float match;
  const char* gate;
};
// The two mirror each other: the sides are swapped, and the matches, 0.95 and 0.05, add up to 1.
const Orientation LANDSCAPE{{2048, 945}, 0.95f, "OrvikCore/Windows/ParentalGateDate_Landscape"};
const Orientation PORTRAIT{{945, 2048}, 0.05f, "OrvikCore/Windows/ParentalGateDate_Portrait"};

}  // namespace

void WindowManager::Describe(Engine::Fields& fields) {
  Singleton::Describe(fields);
  fields("nameBackScene", _nameBackScene);
  fields("notification", _notification);
  fields("androidDialog", _androidDialog);
  fields("clickBlocker", _clickBlocker);
  fields("prentelControlPopUpSoundName", _prentelControlPopUpSoundName);
  fields("prentelControlHideSoundName", _prentelControlHideSoundName);
}

void WindowManager::OnInstanceCreated() {
  // Read once, at creation: turning the screen later changes neither the scaler nor the gate.
  const Orientation& orientation = Utils::IsLandscape() ? LANDSCAPE : PORTRAIT;
  auto* scaler = GetNode().GetOrAdd<Engine::CanvasScaler>();
  scaler->SetReferenceResolution(orientation.referenceResolution);
  scaler->SetMatch(orientation.match);

  const auto gate = Utils::LoadFromResources<Engine::Template>(orientation.gate);
  if (!gate) return;
  _parentalGateDate = gate->Instantiate<ParentalGateDate>(&GetNode());
  // Each window takes the gate's index and pushes it up by one: from 0, the first window gets 0
  // and the gate 1, the second window 1 and the gate 2.
  ParentalControlTransform()->SetAsFirstSibling();
  ParentalControlTransform()->SetActive(false);
}

// A scene that has an entry already keeps it, since `insert` does not overwrite.
void WindowManager::AddNameBackScene(const Name_Back_Scene& nameBackScene) {
  _nameBackScene.insert(nameBackScene.begin(), nameBackScene.end());
}

Window* WindowManager::OpenWindow(const std::string& windowName) {
  return OpenWindowFromPath(WINDOWS_PATH + windowName);
}

Window* WindowManager::OpenWindowFromPath(const std::string& path, bool allowMultipleOfTheSameType) {
  const auto windowTemplate = Engine::Template::Load(path);
  if (!windowTemplate) {
    Utils::SystemLogError("Window is null for path[{}]", path);
    return nullptr;
  }
  return OpenFromTemplate(*windowTemplate, allowMultipleOfTheSameType);
}

Window* WindowManager::OpenFromTemplate(const Engine::Template& windowTemplate, bool allowMultipleOfTheSameType) {
  // "OrvikCore/Windows/Message" gives "Message". Without a slash, `rfind` gives `npos`, which plus
  // 1 is 0, so the whole path is the name.
  const std::string name = windowTemplate.Path().substr(windowTemplate.Path().rfind('/') + 1);
  // A window that is being destroyed has given up its name: its last step may open the next of its kind.
  const auto holdsName = [&name](const Engine::Node* open) { return open->Name() == name && !open->IsDoomed(); };
  // A duplicate gives null without a log. Only the last part of the path counts, so a template of
  // the same name from another folder is a duplicate too.
  if (!allowMultipleOfTheSameType && std::ranges::any_of(GetNode().Children(), holdsName)) return nullptr;

  Engine::Node* node = windowTemplate.Instantiate(&GetNode());
  auto* window = node->Get<Window>();
  if (!window) {
    Utils::SystemLogError("Window is null for path[{}]", windowTemplate.Path());
    node->Destroy();
    return nullptr;
  }
  // The duplicate check finds open windows by this name.
  node->SetName(name);
  // Taking the gate's place puts it over the earlier windows and under the gate.
  node->SetSiblingIndex(ParentalControlTransform()->SiblingIndex());
  // Listeners run before the window is listed, so `GetActiveWindow` does not return it to them
  // yet.
  window->OnWindowOpen();
  _openWindows.emplace_back(window);
  return window;
}

void WindowManager::OnWindowDestroyed(Window& window) {
  std::erase_if(_openWindows, [&window](const Window* open) { return open == &window; });
}

void WindowManager::ShowMessage(const std::string& title, const std::string& text, const std::string& buttonText) {
  // A second message gets null here, so it is logged and the text on the screen stays.
  auto* message = dynamic_cast<Message*>(OpenWindow("Message"));
  if (!message) {
    Utils::SystemLogError("messageWindow is null!");
    return;
  }
  message->SetMessage(title, text, buttonText);
}

void WindowManager::OpenNotification(const std::string& massage) {
  PlaySound(_prentelControlPopUpSoundName);
  // Being activated is what starts its animation and its timer.
  _notification->GetNode().SetActive(false);
  // Without the switch-off before it, this would start nothing for a toast that is still up.
  _notification->GetNode().SetActive(true);
  _notification->massage->SetText(massage);
}

void WindowManager::ShowClickBlocker() { _clickBlocker->SetActive(true); }

void WindowManager::HideClickBlocker() { _clickBlocker->SetActive(false); }

void WindowManager::ShowAndroidDialog() { _androidDialog->ShowDialog(); }

void WindowManager::OpenPerentalControlWithAction(Action onRightAnswer, Action onWrongAnswer) {
  PlaySound(_prentelControlPopUpSoundName);
  _parentalGateDate->Init(std::move(onRightAnswer), std::move(onWrongAnswer));
}

void WindowManager::OpenWindowWithPerentalControl(const std::string& windowName) {
  OpenWindowWithPerentalControlFromPath(WINDOWS_PATH + windowName);
}

void WindowManager::OpenWindowWithPerentalControlFromPath(const std::string& path) {
  // The path is copied, as the action runs after this call has returned. No wrong-answer action is
  // passed, so closing the gate opens nothing.
  OpenPerentalControlWithAction([this, path] { OpenWindowFromPath(path); });
}

Engine::Node* WindowManager::ParentalControlTransform() const { return &_parentalGateDate->GetNode(); }

Engine::Component* WindowManager::GetActiveWindow() {
  if (_notification->GetNode().IsActive()) return _notification;
  if (ParentalControlTransform()->IsActive()) return _parentalGateDate;
  // Drops the `Ref`s whose windows are gone, so that `back` is a live one. A closing window stays
  // listed until it is destroyed, and a back press meanwhile ends at its closing flag.
  std::erase_if(_openWindows, [](const Window* window) { return !window; });
  return _openWindows.empty() ? nullptr : _openWindows.back().Get();
}

void WindowManager::PlaySound(const std::string& soundName) {
  // Calling an empty `std::function` throws, so it is tested first: without a library the game
  // counts as audible.
  const bool isGameMuted = IsLibrarySceneOpen && IsLibrarySceneOpen();
  SoundManager::instance->Play(soundName, 1, 1,
                               isGameMuted ? SoundManager::FRAMEWORK_CHANNEL : SoundManager::EFFECTS_CHANNEL);
}

void WindowManager::OnUpdate() {
  if (!Engine::Input::WasBackPressed() || !IsBackButtonEnable || ScreenLoader::instance->IsLoadingScreen()) return;

  if (Engine::Component* active = GetActiveWindow()) {
    CloseActiveWindow(*active);
  } else if (!OnBackButtonAction()) {
    GoToBackScene();
  }
}

// Expects what `GetActiveWindow` returns. The gate is no `Window` and is known by its address,
// which leaves the toast for the last branch.
void WindowManager::CloseActiveWindow(Engine::Component& active) {
  if (auto* window = dynamic_cast<Window*>(&active)) {
    window->CloseWindow();
  } else if (&active == _parentalGateDate.Get()) {
    _parentalGateDate->OnTapClose();
  } else {
    _notification->CloseWindow();
  }
}

void WindowManager::GoToBackScene() {
  const auto found = _nameBackScene.find(Engine::Scenes::Active().Name());
  // A scene without an entry ignores the key.
  if (found == _nameBackScene.end()) return;

  const BackSceneLoadConfig& config = found->second;
  // This value stands in place of a scene name and asks for the dialog instead of a load.
  if (config.backScene == BackSceneLoadConfig::ANDROID_DIALOG) {
    ShowAndroidDialog();
  } else if (config.withAnimation) {
    ScreenLoader::instance->MoveToScene(config.backScene, ScreenTransitionDirection::Left, BACK_SLIDE_SECONDS,
                                        ScreenTransition::Slide);
  } else {
    Engine::Scenes::Load(config.backScene);
  }
}

}  // namespace OrvikCore
