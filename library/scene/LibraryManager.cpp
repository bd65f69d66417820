/*
 * Carries the library scene from opening to closing. `OpenScene` stores the type, load mode and
 * previous scene in static members, since no instance exists yet, and then loads the scene;
 * `OnCreate` publishes the instance and mutes the game. Pages are made on demand, and the featured
 * video pauses while one is open. Closing is put off to the end of the frame, then `LeaveScene`
 * goes back to the previous scene, and `OnDestroy` restores the sound and tells the listeners.
 */
#include "library/scene/LibraryManager.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Resources.h"
#include "framework/utils/Screen.h"
#include "framework/utils/Timers.h"
#include "library/pages/LibraryGameBundleWindow.h"
#include "library/pages/LibraryGameWindow.h"
#include "library/sections/LibraryRegularFeaturedSection.h"
#include "shell/scenes/GlobalEvents.h"
#include "shell/settings/ApplicationHelpers.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Library {
namespace {

using Engine::LoadMode;
using Engine::Scenes;
using Utils::SystemLogError;

constexpr const char* SCENE_NAME = "Library";
// Where to go back to when no previous scene name was stored.
constexpr const char* FALLBACK_SCENE_NAME = "Home";
constexpr const char* PAGES_FOLDER = "OrvikCore/Library/Prefabs/Windows/";

// The suffix is part of the template's resource name: on a portrait tablet "LibraryGameWindow"
// becomes "LibraryGameWindowIPad". Screen types not listed use the plain name.
const char* PageVariant() {
  switch (Utils::GetScreenType()) {
    case ScreenType::LandscapeTablet: return "_LandscapeIPad";
    case ScreenType::Wide:
    case ScreenType::VeryWide: return "_Landscape";
    case ScreenType::PortraitTablet: return "IPad";
    default: return "";
  }
}

/// A page is made at its first use and then kept. False when its template is missing.
template <class Page>
bool CreateIfMissing(Engine::Ref<Page>& page, const std::string& name, Engine::Node& parent) {
  // A page whose template was missing stays unset, so the next call tries again.
  if (page) return true;
  const auto pageTemplate = Utils::LoadFromResources<Engine::Template>(PAGES_FOLDER + name + PageVariant());
  if (pageTemplate) page = pageTemplate->Instantiate<Page>(&parent);
  return page != nullptr;
}

}  // namespace

// The featured section and the pages are not listed, because they are instantiated at run time.
void LibraryManager::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("canvas", _canvas);
  fields("scrollRect", _scrollRect);
  fields.Operation("OnBackButtonClick", this, &LibraryManager::OnBackButtonClick);
}

void LibraryManager::OpenScene(LibraryType libraryType, LoadMode loadSceneMode) {
  if (Instance) return SystemLogError("LibraryManager.Instance != null");
  // Covers the time between this call and `OnCreate`, when `Instance` is still unset.
  if (_isSceneOpen) return SystemLogError("Library is already open!");
  _isSceneOpen = true;
  _currentLibraryType = libraryType;
  _currentLoadSceneMode = loadSceneMode;
  // Must be read before the load changes the set of scenes. In place of another scene, that is the
  // active one; over others, the one loaded last.
  _previousSceneName = loadSceneMode == LoadMode::Single ? Scenes::Active().Name() : Scenes::Loaded().back()->Name();
  Scenes::Load(SCENE_NAME, loadSceneMode);
}

void LibraryManager::OnCreate() {
  Instance = this;
  if (!_isSceneOpen) SystemLogError("Please use the method OpenScene to open the Library scene!");
  WindowManager::OnBackButtonAction.Subscribe(this, &LibraryManager::OnBackButton);
  Utils::SetGameSoundMute(true, {SOUND_CHANNEL});
  FitCanvas();
  OnSceneOpen();
  GlobalEvents::OnCoreSceneOpen(SCENE_NAME);
}

void LibraryManager::PlaySound(const std::string& soundName) {
  SoundManager::instance->Play(soundName, 1, 1, SOUND_CHANNEL);
}

void LibraryManager::RestoreGameSound() {
  // Lifts the whole mute first, then puts the library's own back with its one audible channel.
  Utils::SetGameSoundMute(false);
  if (_isSceneOpen) Utils::SetGameSoundMute(true, {SOUND_CHANNEL});
}

void LibraryManager::ShowGameWindow(int gameId, int referrerSectionId) {
  const bool isBundle = LibraryGame::IsGameBundle(gameId);
  Engine::Node& parent = _canvas->GetNode();
  const bool hasPage = isBundle ? CreateIfMissing(_gameBundleWindow, "LibraryGameBundleWindow", parent)
                                : CreateIfMissing(_gameWindow, "LibraryGameWindow", parent);
  if (!hasPage) return;

  // Or the list would glide on under the page, and could start the featured video again.
  _scrollRect->StopMovement();
  // `OnGameWindowClose` is the counterpart that lets the video play again. The section is unset
  // when its template was missing, and it may have no video.
  if (_featuredSection && _featuredSection->VideoComponent) _featuredSection->VideoComponent->PauseVideo();
  isBundle ? _gameBundleWindow->Show(gameId, referrerSectionId) : _gameWindow->Show(gameId, referrerSectionId);
}

void LibraryManager::OnGameWindowClose() {
  if (_featuredSection && _featuredSection->VideoComponent) _featuredSection->VideoComponent->TryPlayVideo();
}

const LibraryGame* LibraryManager::GetCurrentlyShownFeaturedGame() const {
  // The cast gives null both for no section and for one of another kind, so callers must expect no
  // game.
  const auto* regular = dynamic_cast<LibraryRegularFeaturedSection*>(_featuredSection.Get());
  return regular ? regular->MyGame() : nullptr;
}

void LibraryManager::SendAnalyticsEventIfNeeded(Analytics::LibraryEventType libraryEventType,
                                                const std::optional<UserActionModel>& userActionModel) {
  if (!userActionModel) {
    return SystemLogError("userActionModel is null! libraryEventType[{}]", Engine::EnumName(libraryEventType));
  }
  const UserActionModel& action = *userActionModel;
  // `emplace` reports whether the combination is new. The same game tapped in two sections counts
  // twice, because the section id is part of the key; other fields of the action make no
  // difference.
  if (_sentAnalyticsEvents.emplace(libraryEventType, action.userActionType, action.sectionId, action.targetGameId)
          .second) {
    Analytics::AnalyticsManager::Instance->AddLibraryEventToBatch(libraryEventType, action);
  }
}

bool LibraryManager::OnBackButton() {
  CloseScene();
  return true;
}

void LibraryManager::OnBackButtonClick() {
  PlaySound(SoundManager::BUTTON_CLICK);
  CloseScene();
}

// Put off, so that every handler of the tap that asked for it still finds a whole scene.
void LibraryManager::CloseScene() {
  // Several requests in one frame, such as a tap and the back button, still leave the scene only
  // once.
  if (std::exchange(_isSceneClosing, true)) return;
  Utils::ExecuteAfterEndOfFrame(this, [this] { LeaveScene(); });
}

void LibraryManager::LeaveScene() {
  // Cleared before the scene goes, so that `OnDestroy` can tell a proper closing from one that
  // bypassed `CloseScene`.
  _isSceneOpen = false;
  FreeTextures();
  if (_previousSceneName.empty()) {
    SystemLogError("_previousSceneName is null or empty!");
    _previousSceneName = FALLBACK_SCENE_NAME;
  }
  // A scene underneath was never unloaded, so removing this one is enough, and its open event is
  // sent from here. A replaced scene has to be loaded again.
  if (_currentLoadSceneMode == LoadMode::Additive) {
    Analytics::AnalyticsManager::Instance->SendSceneOpenEventIfNeeded(_previousSceneName, /*isLogOnly=*/true);
    Scenes::Unload(SCENE_NAME);
  } else {
    Scenes::Load(_previousSceneName);
  }
}

void LibraryManager::OnDestroy() {
  if (LifecycleFlags::IsApplicationQuitting) return;
  Instance = nullptr;
  // Also resets the flag, which is static and would otherwise make the next `OpenScene` refuse.
  if (std::exchange(_isSceneOpen, false))
    SystemLogError("Please use the method CloseScene to close the Library scene!");
  Utils::SetGameSoundMute(false);
  // Listeners run after the instance and the flag are cleared, so `IsSceneOpen` already tells them
  // false.
  OnSceneClose();
  GlobalEvents::OnCoreSceneClose(SCENE_NAME);
}

}  // namespace OrvikCore::Library
