/*
 * Follows scenes, pauses and sessions, and reports them as events. A scene load goes through
 * EnterScene to ChangeScene, which sends the scene-open event and then updates the current and
 * previous scene; SendSceneOpenEventIfNeeded joins that path when no load took place. The order
 * matters throughout, because an event takes its source from the current names at the moment it is
 * sent. Pauses are gathered on resume and taken off the next scene duration.
 */
#include <nlohmann/json.hpp>

#include "cloud/Catalogue.h"
#include "cloud/analytics/AnalyticsManager.h"
#include "cloud/analytics/Promotions.h"
#include "cloud/identity/User.h"
#include "engine/core/Time.h"
#include "framework/utils/Logging.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::Analytics {
namespace {

using Engine::EnumName;
using Engine::Json;
using OrvikCloud::Catalogue;
using namespace SceneNameExtensionMethods;

int64_t GetTimeNow() { return Engine::Time::UtcMilliseconds(); }

std::optional<SceneName> MappedScene(const std::string& gameSceneName) {
  return SettingsManager::Instance->ExtraSettings().sceneMap.GetSceneName(gameSceneName);
}

/// The framework's own scenes need no entry in the game's map.
std::optional<SceneName> SceneOf(const std::string& gameSceneName) {
  for (const SceneName own : {SceneName::Library, SceneName::ForParents, SceneName::CompanySplash}) {
    if (gameSceneName == EnumName(own)) return own;
  }
  return MappedScene(gameSceneName);
}

void AskForCreatives(Json& values, SceneName sceneName) {
  if (!CanHaveCreative(sceneName)) return;
  values["can_have_creative"] = "1";
  // The assignment yields a reference to the new object inside values, so subscribers fill it in
  // place.
  Promotions::OnFillLocalInfo(values["local_info"] = Json::object());
}

}  // namespace

Engine::Routine AnalyticsManager::StartSessionWhenReady() {
  co_await Engine::Until([] { return Catalogue::IsReady() && OrvikCloud::User::CanUseCloud(); });
  _gameSessionId = GetTimeNow();
  SendEvent(EventType::SessionStart, nullptr);
}

void AnalyticsManager::OnGamePause() { _timeOfLastGamePause = GetTimeNow(); }

void AnalyticsManager::OnGameResume() {
  // A resume without a recorded pause is ignored. The exchange below clears the time, so one pause
  // is not counted twice.
  if (!_timeOfLastGamePause) return;
  const int64_t pause = GetTimeNow() - *std::exchange(_timeOfLastGamePause, std::nullopt);
  _timeToSubtractFromSceneDuration += pause;
  // With the default of 1800 seconds, a pause of 1,800,000 ms does not start a session, but one of
  // 1,800,001 ms does.
  if (static_cast<double>(pause) / 1000 > _newSessionInterval) SendEventWithSource(EventType::SessionStart, nullptr);
}

void AnalyticsManager::OnSceneLoaded(Engine::Scene& scene, Engine::LoadMode mode) {
  // Raised first, so that the events sent below carry the new value and their replies can be
  // shown, while replies to earlier events cannot.
  ++_sceneLoadedCounter;
  if (const auto sceneName = SceneOf(scene.Name())) EnterScene(*sceneName, scene.Name());
  // Set after EnterScene, so that the scene-open event still names the scene being left as its
  // source.
  _currentGameSceneName = scene.Name();
  _lastLoadSceneMode = mode;
  if (std::exchange(ForceSendEventToFetchCreativesOnNextSceneLoad, false)) SendEventToFetchCreatives();
}

void AnalyticsManager::OnSceneUnloaded(Engine::Scene& scene) {
  // Sent before the name changes below, so the rows are reported with the scene in which they were
  // gathered.
  if (!_customEventsToSend.rows.empty()) ForceSendCurrentCustomEventsBatchNow();
  // Only the closing of the additive scene loaded last changes the name. It then falls back to the
  // last of the remaining loaded scenes, leaving the current SceneName alone.
  if (_lastLoadSceneMode != Engine::LoadMode::Additive || scene.Name() != _currentGameSceneName) return;

  auto remaining = Engine::Scenes::Loaded();
  std::erase(remaining, &scene);
  if (!remaining.empty()) _currentGameSceneName = remaining.back()->Name();
}

void AnalyticsManager::EnterScene(SceneName sceneName, const std::string& gameSceneName) {
  // The splash becomes the current scene without an event, and PreviousSceneName stays as it was.
  if (sceneName == SceneName::CompanySplash) {
    _currentSceneName = sceneName;
    return;
  }
  if (sceneName == SceneName::Home) {
    _gameSessionId = GetTimeNow();
    // From a start of 0, the first duration would be the whole Unix time.
    if (_timeOnSceneChange == 0) _timeOnSceneChange = *_gameSessionId;
  }
  if (IsLibraryScene(sceneName) && Catalogue::CurrentLibraryType() != Library::LibraryType::Regular) {
    Utils::SystemLogError("No case found for LibraryType[{}]", EnumName(Catalogue::CurrentLibraryType()));
  }
  const bool isReturnToTheGame = IsCoreScene(_currentSceneName) && !IsCoreScene(sceneName);
  ChangeScene(sceneName, gameSceneName, isReturnToTheGame);
}

void AnalyticsManager::SendSceneOpenEventIfNeeded(const std::string& gameSceneName, bool isLogOnly) {
  if (const auto sceneName = MappedScene(gameSceneName)) {
    SendSceneOpenEventIfNeeded(*sceneName, gameSceneName, isLogOnly);
  } else {
    // An unmapped scene sends nothing, but replies to earlier events must not appear on it.
    ++_sceneLoadedCounter;
  }
}

void AnalyticsManager::SendSceneOpenEventIfNeeded(SceneName sceneName, const std::string& gameSceneName,
                                                  bool isLogOnly) {
  // Replies that are still on their way were meant for the scene that is being left.
  if (sceneName != _currentSceneName) ++_sceneLoadedCounter;
  ChangeScene(sceneName, gameSceneName, isLogOnly);
}

// Entering the same scene again does nothing, so its duration runs on. The event is sent before
// the exchange, since source_scene must name the scene being left.
void AnalyticsManager::ChangeScene(SceneName sceneName, const std::string& gameSceneName, bool isLogOnly) {
  if (sceneName == _currentSceneName) return;
  SendSceneOpenEvent(sceneName, gameSceneName, isLogOnly);
  PreviousSceneName = std::exchange(_currentSceneName, sceneName);
}

void AnalyticsManager::SendSceneOpenEvent(SceneName sceneName, const std::string& gameSceneName, bool isLogOnly) {
  const int64_t now = GetTimeNow();
  // Both exchanges reset their values for the next scene. A change at 1,000,000 and one at
  // 1,090,000 with a pause of 30,000 between them give 60,000 ms. A result of 0 or less is not
  // sent.
  const int64_t duration =
      now - std::exchange(_timeOnSceneChange, now) - std::exchange(_timeToSubtractFromSceneDuration, 0);

  Json values = {{"scene_name", EnumName(sceneName)}, {"game_scene_name", gameSceneName}};
  if (duration > 0) values["previous_scene_duration"] = duration;
  if (isLogOnly) values["is_log_only"] = "1";
  AskForCreatives(values, sceneName);
  SendEventWithSource(EventType::SceneOpen, std::move(values));
}

// Uses the scene-open kind to obtain creatives for the current scene, without touching the
// durations or the previous scene.
void AnalyticsManager::SendEventToFetchCreatives() {
  Json values = {{"is_event_for_creative_fetching_only", "1"},
                 {"scene_name_for_creative_fetching_only", EnumName(_currentSceneName)}};
  AskForCreatives(values, _currentSceneName);
  SendEvent(EventType::SceneOpen, std::move(values));
}

bool AnalyticsManager::CanCurrentSceneHaveCreative() const { return CanHaveCreative(_currentSceneName); }

}  // namespace OrvikCore::Analytics
