#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cloud/analytics/AnalyticsResponse.h"
#include "cloud/analytics/EventInfo.h"
#include "cloud/analytics/GameEventTypes.h"
#include "cloud/analytics/UserActionModel.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Singleton.h"
#include "shell/settings/SceneName.h"

namespace OrvikCore::Analytics {

/// Sends the analytics events, follows the scenes and sessions, and passes on what the replies bring.
/// Nothing leaves the device until the catalogue allows it, and what fails to arrive is not sent again.
class AnalyticsManager final : public Engine::Singleton<AnalyticsManager> {
 public:
  using OnFinish = std::function<void(const AnalyticsResponse&)>;

  static constexpr float DEFAULT_NEW_SESSION_INTERVAL = 1800;
  static constexpr float MINIMUM_NEW_SESSION_INTERVAL = 600;

  // Single events. `values` is an object, or null for none; `onFinish` is called exactly once.

  void SendEvent(EventType eventType, Engine::Json values, OnFinish onFinish = {});
  /// Also says on which scene and window it happened.
  void SendEventWithSource(EventType eventType, Engine::Json values, OnFinish onFinish = {});
  void SendRateAppEvent();
  void SendWindowOpenEvent(const std::string& windowName);
  void SendSignupNewsletterEvent();
  void SetGameContentGetter(std::function<std::string()> getter) { _gameContentGetter = std::move(getter); }

  // Rows, in Batches.cpp. Those of one kind go out as one event, a frame after the last was added.

  void AddCreativeEventToBatch(CreativeEventType eventType, CreativeEventInfo row);
  void AddLibraryEventToBatch(LibraryEventType eventType, const Library::UserActionModel& userActionModel);
  void AddLibraryEventToBatch(LibraryEventType eventType, LibraryEventInfo row);
  void AddCustomEventToBatch(const std::string& tableName, Engine::Json data);
  void AddGameEventToBatch(const GameEvent& event);
  void ForceSendCurrentCustomEventsBatchNow();

  // Scenes and sessions, in SceneTracking.cpp.

  SceneName CurrentSceneName() const { return _currentSceneName; }
  bool CanCurrentSceneHaveCreative() const;
  /// For a change of scene that no load announces, as when a scene on top of another closes.
  void SendSceneOpenEventIfNeeded(const std::string& gameSceneName, bool isLogOnly);
  void SendSceneOpenEventIfNeeded(SceneName sceneName, const std::string& gameSceneName, bool isLogOnly);
  void SendEventToFetchCreatives();
  void OnGamePause();
  void OnGameResume();

  SceneName PreviousSceneName = SceneName::None;
  bool ForceSendEventToFetchCreativesOnNextSceneLoad = false;

 private:
  template <class Row>
  struct Batch {
    EventType eventType;
    const char* listKey;
    const char* name;
    std::vector<Row> rows;
    Engine::RoutineHandle pendingSend;
  };

  void OnInstanceCreated() override;
  void OnFirstFrame() override { StartRoutine(StartSessionWhenReady()); }

  void OnReply(const AnalyticsResponse& reply, EventType eventType, int sceneLoadedCounter);
  void Show(const AnalyticsResponse& reply, EventType eventType) const;

  template <class Row>
  void AddToBatch(Batch<Row>& batch, Row row);
  template <class Row>
  void SendBatch(Batch<Row>& batch);

  Engine::Routine StartSessionWhenReady();
  void OnSceneLoaded(Engine::Scene& scene, Engine::LoadMode mode);
  void OnSceneUnloaded(Engine::Scene& scene);
  void EnterScene(SceneName sceneName, const std::string& gameSceneName);
  void ChangeScene(SceneName sceneName, const std::string& gameSceneName, bool isLogOnly);
  void SendSceneOpenEvent(SceneName sceneName, const std::string& gameSceneName, bool isLogOnly);

  /// The kinds that the service refused during this run.
  std::set<EventType> _dontSendEventsToTypes;
  std::function<std::string()> _gameContentGetter;

  Batch<CreativeEventInfo> _creativeEventsToSend{EventType::Creative, "multiple_creative_info",
                                                 "_creativeEventsToSend"};
  Batch<LibraryEventInfo> _libraryEventsToSend{EventType::Library, "multiple_library_info", "_libraryEventsToSend"};
  Batch<CustomEventInfo> _customEventsToSend{EventType::Custom, "multiple_custom_info", "_customEventsToSend"};

  SceneName _currentSceneName = SceneName::None;
  std::string _currentGameSceneName;
  Engine::LoadMode _lastLoadSceneMode = Engine::LoadMode::Single;
  /// A reply is shown only while this is what it was when its event left.
  int _sceneLoadedCounter = 0;

  // Unix milliseconds, and durations in milliseconds.
  int64_t _timeOnSceneChange = 0;
  int64_t _timeToSubtractFromSceneDuration = 0;
  std::optional<int64_t> _timeOfLastGamePause;
  std::optional<int64_t> _gameSessionId;

  /// A pause of more seconds than this starts a new session.
  float _newSessionInterval = DEFAULT_NEW_SESSION_INTERVAL;
};

}  // namespace OrvikCore::Analytics
