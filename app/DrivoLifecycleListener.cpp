/*
 * Gathers focus, pause and network notices and passes them on to the managers. Gaining focus or a
 * connection asks for a resume, which a short timer merges with others before the managers hear of
 * it; losing focus is passed on at once. The application's pause notice takes a separate path, to
 * its own event and to analytics.
 */
#include "app/DrivoLifecycleListener.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "cloud/protocol/OrvikCloudManager.h"
#include "engine/scene/Scenes.h"
#include "framework/files/AndroidFileManager.h"
#include "framework/files/AndroidOrvikGamesOnDeviceGetter.h"
#include "framework/files/FileManager.h"
#include "framework/keychain/AndroidKeycainManager.h"
#include "framework/keychain/KeychainManager.h"
#include "framework/utils/Platform.h"
#include "framework/utils/Timers.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/tracking/CreativeTrackingManager.h"
#include "library/tracking/LibraryTrackingManager.h"
#include "shell/localization/LocalizationInfo.h"

namespace OrvikCore {
namespace {

using Analytics::AnalyticsManager;
using Library::LibraryDataManager;

constexpr const char* BOOT_SCENE = "Start";
constexpr float RESUME_DEBOUNCE = 0.1f;

/// A keychain change takes the focus on its way to the other apps, and in the boot scene the managers are still
/// starting.
bool IgnoresFocus() {
  // The platform is asked first because Loader makes the keychain manager only on Android.
  if (Utils::IsAndroidBuild() && AndroidKeycainManager::Instance->IsChangingValue()) return true;
  return Engine::Scenes::Active().Name() == BOOT_SCENE;
}

}  // namespace

void DrivoLifecycleListener::OnInstanceCreated() {
  NativeEventsReceiver::OnReachabilityChangedAction.Subscribe(this, &DrivoLifecycleListener::OnReachabilityChanged);
}

Engine::Routine DrivoLifecycleListener::CheckConversionsWhenReady() {
  // Both trackers start only once the library data is ready, which may be many frames after the
  // first.
  co_await Engine::Until([] { return LibraryDataManager::Instance->IsReady(); });
  Creative::CreativeTrackingManager::OnGameStart();
  Library::LibraryTrackingManager::OnGameStart();
}

void DrivoLifecycleListener::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    OnGameResume();
  } else {
    OnGamePause();
  }
}

void DrivoLifecycleListener::OnApplicationPause(bool isPaused) {
  namespace Types = Analytics::GameEventTypes;
  OnApplicationPauseAction(isPaused);
  AnalyticsManager::Instance->AddGameEventToBatch(
      {.category = Types::Category::GameLife, .action = isPaused ? Types::Action::Pause : Types::Action::Resume});
  // Sent at once, since a mobile system may give the app no more time after a pause.
  AnalyticsManager::Instance->ForceSendCurrentCustomEventsBatchNow();
}

void DrivoLifecycleListener::OnReachabilityChanged(NativeEventsReceiver::NetworkStatus status) {
  using enum NativeEventsReceiver::NetworkStatus;
  // A connection that comes back counts as a resume, so the managers get a chance to refresh;
  // other statuses are ignored.
  if (status == ReachableViaWWAN || status == ReachableViaWiFi) OnGameResume();
}

void DrivoLifecycleListener::OnGameResume() {
  // This also drops a network notice that arrives in the boot scene, not just a change of focus.
  if (IgnoresFocus()) return;
  // Stays true from the first request until the timer fires, so others can tell that a resume is
  // on its way.
  IsAboutToCallOnGameResume = true;
  // A new request replaces the waiting one: focus at 0 seconds and a connection at 0.05 lead to
  // one resume, at 0.15.
  _pendingResume.Stop();
  _pendingResume = Utils::SetTimer(this, RESUME_DEBOUNCE, OnGameResumeImplement);
}

// The order matters: what has gone stale is forgotten before the steps that read it again.
void DrivoLifecycleListener::OnGameResumeImplement() {
  // Cleared first, so the managers called below no longer see a resume as pending.
  IsAboutToCallOnGameResume = false;
  LocalizationInfo::OnGameResume();
  KeychainManager::OnGameResume();
  FileManager::Instance->OnGameResume();
  // Loader makes these two under the same condition; elsewhere there may be no instance to call.
  if (Utils::IsAndroidBuild()) {
    AndroidOrvikGamesOnDeviceGetter::Instance->OnGameResume();
    AndroidFileManager::Instance->OnGameResume();
  }
  OrvikCloud::OrvikCloudManager::Instance->OnGameResume();
  LibraryDataManager::Instance->OnGameResume();
  Creative::CreativeTrackingManager::OnGameResume();
  Library::LibraryTrackingManager::OnGameResume();
  AnalyticsManager::Instance->OnGameResume();
  // Comes last, so subscribers run after the managers have had their turn.
  OnGameResumeAction();
}

void DrivoLifecycleListener::OnGamePause() {
  if (IgnoresFocus()) return;
  AnalyticsManager::Instance->OnGamePause();
  OnGamePauseAction();
}

}  // namespace OrvikCore
