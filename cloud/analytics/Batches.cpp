/*
 * Collects rows of three kinds and sends each kind as one event. The Add methods complete a row
 * and give it to AddToBatch, which puts off the sending to the next frame; SendBatch then turns
 * the rows into a JSON list and calls SendEventWithSource. Game events take the same path as
 * custom rows of the table "game_events". The source is read when the batch is sent, not when a
 * row is added.
 */
#include <nlohmann/json.hpp>

#include "cloud/Catalogue.h"
#include "cloud/analytics/AnalyticsManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Timers.h"

namespace OrvikCore::Analytics {
namespace {

using Engine::Json;

/// The enumerations of a game event travel as the text of their number.
template <class T>
void SetIfGiven(Json& data, const char* key, const std::optional<T>& value) {
  // A missing value leaves its key out altogether. Action::Click is written as the text "1", while
  // a position of 3 stays the number 3.
  if (!value) return;
  if constexpr (std::is_enum_v<T>) {
    data[key] = std::to_string(static_cast<int>(*value));
  } else {
    data[key] = *value;
  }
}

}  // namespace

// Each new row cancels the planned send and plans another, so three rows added in one frame leave
// as one event. The callback refers to the batch itself, which must therefore be a member that
// lives as long as the manager.
template <class Row>
void AnalyticsManager::AddToBatch(Batch<Row>& batch, Row row) {
  batch.pendingSend.Stop();
  batch.rows.push_back(std::move(row));
  batch.pendingSend = Utils::ExecuteNextFrame(this, [this, &batch] { SendBatch(batch); });
}

template <class Row>
void AnalyticsManager::SendBatch(Batch<Row>& batch) {
  if (batch.rows.empty()) return Utils::SystemLogError("{}.Count == 0", batch.name);
  Json values;
  // The exchange empties the batch before anything is sent, so rows added later start a new list.
  // The first push_back turns the missing list into an array.
  for (const Row& row : std::exchange(batch.rows, {})) values[batch.listKey].push_back(row.GetDataForAnalytics());
  SendEventWithSource(batch.eventType, std::move(values));
}

void AnalyticsManager::AddCreativeEventToBatch(CreativeEventType eventType, CreativeEventInfo row) {
  row.creativeEventType = eventType;
  AddToBatch(_creativeEventsToSend, std::move(row));
}

void AnalyticsManager::AddLibraryEventToBatch(LibraryEventType eventType,
                                              const Library::UserActionModel& userActionModel) {
  // Inside the library, the source is where the user came from.
  const bool isInLibrary = SceneNameExtensionMethods::IsLibraryScene(_currentSceneName);
  // A catalogue without a publish timestamp is reported as 0.
  AddLibraryEventToBatch(
      eventType, LibraryEventInfo{.libraryType = userActionModel.libraryType,
                                  .targetGameId = userActionModel.targetGameId,
                                  .sectionId = userActionModel.sectionId,
                                  .libraryPublishTimestamp = OrvikCloud::Catalogue::PublishTimestamp().value_or(0),
                                  .userActionType = userActionModel.userActionType,
                                  .source = Engine::EnumName(isInLibrary ? PreviousSceneName : _currentSceneName)});
}

void AnalyticsManager::AddLibraryEventToBatch(LibraryEventType eventType, LibraryEventInfo row) {
  row.libraryEventType = eventType;
  AddToBatch(_libraryEventsToSend, std::move(row));
}

void AnalyticsManager::AddCustomEventToBatch(const std::string& tableName, Json data) {
  AddToBatch(_customEventsToSend, {.tableName = tableName, .data = std::make_shared<Json>(std::move(data))});
}

void AnalyticsManager::AddGameEventToBatch(const GameEvent& event) {
  // None is the number 0, the default of a GameEvent whose category was never set. Such an event
  // is logged and dropped.
  if (event.category == GameEventTypes::Category::None) return Utils::SystemLogError("category < 1");
  Json data;
  SetIfGiven(data, "category", std::optional(event.category));
  SetIfGiven(data, "sub_category", event.subCategory);
  SetIfGiven(data, "group_id", event.groupId);
  SetIfGiven(data, "action", event.action);
  SetIfGiven(data, "content_id", event.contentId);
  SetIfGiven(data, "position", event.position);
  SetIfGiven(data, "info", event.info);
  SetIfGiven(data, "publish_timestamp", event.publishTimestamp);
  // Absent until the session has started or the Home scene has been entered; rows added before
  // that carry no session id.
  SetIfGiven(data, "game_session_id", _gameSessionId);
  AddCustomEventToBatch("game_events", std::move(data));
}

void AnalyticsManager::ForceSendCurrentCustomEventsBatchNow() {
  // Without this, the planned send would run next frame, find no rows and log an error. Calling
  // this method with an empty batch logs that error too.
  _customEventsToSend.pendingSend.Stop();
  SendBatch(_customEventsToSend);
}

}  // namespace OrvikCore::Analytics
