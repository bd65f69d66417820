/*
 * Starts the game from its first scene. OnCreate sets the application up and makes the managers
 * one after another from their templates; OnFirstFrame then adds the persistent objects named in
 * the settings. Only when the active scene is the boot scene does it go on to count the launch and
 * load the splash, unless a listener of OverrideLoadCompanySplash holds that back.
 */
#include "app/Loader.h"

#include "app/DrivoLifecycleListener.h"
#include "cloud/analytics/AnalyticsManager.h"
#include "cloud/links/DeepLinkManager.h"
#include "cloud/protocol/OrvikCloudManager.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/files/AndroidFileManager.h"
#include "framework/files/AndroidOrvikGamesOnDeviceGetter.h"
#include "framework/files/FileManager.h"
#include "framework/keychain/AndroidKeycainManager.h"
#include "framework/lifecycle/NativeEventsReceiver.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "framework/utils/Platform.h"
#include "framework/utils/SettingStore.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/creative/CreativeManager.h"
#include "library/end_session/EndSessionDataManager.h"
#include "library/store/Rating.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/settings/SettingsManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {
namespace {

constexpr int FRAME_RATE = 60;
constexpr int BOOT_SCENE_INDEX = 0;
constexpr int SPLASH_SCENE_INDEX = 1;

/// A manager's node is named after its template, and so after its class: native plug-ins send their answers to that
/// name.
template <class Manager>
void CreateIfMissing(const Engine::TemplatePtr& managerTemplate) {
  // An existing manager is kept, so a Loader that runs again makes no second one. A template that
  // was left unset is skipped without an error, and that manager's Instance stays as it was.
  if (!Manager::Instance && managerTemplate) managerTemplate->Instantiate();
}

}  // namespace

void Loader::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("settingsManager", _settingsManager);
  fields("fileManager", _fileManager);
  fields("nativeEventsReceiver", _nativeEventsReceiver);
  fields("androidOrvikGamesOnDeviceGetter", _androidOrvikGamesOnDeviceGetter);
  fields("androidFileManager", _androidFileManager);
  fields("androidKeycainManager", _androidKeycainManager);
  fields("orvikCloudManager", _orvikCloudManager);
  fields("analyticsManager", _analyticsManager);
  fields("remoteTexturesManager", _remoteTexturesManager);
  fields("libraryDataManager", _libraryDataManager);
  fields("drivoLifecycleListener", _drivoLifecycleListener);
  fields("backgroundMusic", _backgroundMusic);
  fields("localizationManager", _localizationManager);
  fields("screenLoader", _screenLoader);
  fields("soundManager", _soundManager);
  fields("windowManager", _windowManager);
  fields("creativeManager", _creativeManager);
  fields("endSessionDataManager", _endSessionDataManager);
  fields("deepLinkManager", _deepLinkManager);
}

void Loader::OnCreate() {
  Engine::Application::TargetFrameRate = FRAME_RATE;
  Engine::Application::KeepsScreenAwake = true;
  // Comes before CreateManagers, which asks Utils for the platform to choose its branch.
  Utils::LoadEditorForcePlatformIfNeeded();
  Utils::ConnectRatingFlow();
  CreateManagers();
}

// Each manager sets itself up as it is made, and may use those before it.
void Loader::CreateManagers() const {
  // First in line, so the managers that follow can read the settings as they are made.
  // OnFirstFrame needs it too.
  CreateIfMissing<SettingsManager>(_settingsManager);
  CreateIfMissing<FileManager>(_fileManager);
  // On any other platform none of these four is made here. Code that uses them has to ask for the
  // platform first, as DrivoLifecycleListener does.
  if (Utils::IsIOS()) {
    CreateIfMissing<NativeEventsReceiver>(_nativeEventsReceiver);
  } else if (Utils::IsAndroidBuild()) {
    CreateIfMissing<AndroidOrvikGamesOnDeviceGetter>(_androidOrvikGamesOnDeviceGetter);
    CreateIfMissing<AndroidFileManager>(_androidFileManager);
    CreateIfMissing<AndroidKeycainManager>(_androidKeycainManager);
  }
  CreateIfMissing<OrvikCloud::OrvikCloudManager>(_orvikCloudManager);
  CreateIfMissing<Analytics::AnalyticsManager>(_analyticsManager);
  CreateIfMissing<RemoteTexturesManager>(_remoteTexturesManager);
  CreateIfMissing<Library::LibraryDataManager>(_libraryDataManager);
  // Stands after the file, cloud, analytics and library managers because its resume calls their
  // instances directly. A manager that is added to that resume must also be made above this line.
  CreateIfMissing<DrivoLifecycleListener>(_drivoLifecycleListener);
  CreateIfMissing<BackgroundMusic>(_backgroundMusic);
  CreateIfMissing<LocalizationManager>(_localizationManager);
  CreateIfMissing<ScreenLoader>(_screenLoader);
  CreateIfMissing<SoundManager>(_soundManager);
  CreateIfMissing<WindowManager>(_windowManager);
  CreateIfMissing<Creative::CreativeManager>(_creativeManager);
  CreateIfMissing<EndSession::EndSessionDataManager>(_endSessionDataManager);
  CreateIfMissing<DeepLink::DeepLinkManager>(_deepLinkManager);
}

void Loader::OnFirstFrame() {
  // Done ahead of the scene check, so these objects exist even when the game is started from
  // another scene.
  for (const Engine::TemplatePtr& persistent : SettingsManager::instance->ExtraSettings().dontDestroyOnLoad) {
    persistent->Instantiate();
  }
  // A start from another scene still gets its managers, but it neither counts as a launch nor
  // jumps to the splash.
  if (Engine::Scenes::Active().BuildIndex() != BOOT_SCENE_INDEX) return;

  Utils::IncrementSettingStoreInt(SettingsManager::APP_LAUNCH_KEY);
  // The launch has been counted by now, whatever the hook answers. If it answers true, nothing
  // here leaves the boot scene.
  if (!OverrideLoadCompanySplash()) Engine::Scenes::Load(SPLASH_SCENE_INDEX);
}

}  // namespace OrvikCore
