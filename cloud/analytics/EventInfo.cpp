/*
 * Turns the rows of the three batches into the JSON objects that SendBatch puts in its list.
 * Enumerations are written by name, so renaming a member changes the data sent.
 */
#include "cloud/analytics/EventInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Enum.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::Analytics {

using Engine::EnumName;
using Engine::Json;

// Runs whenever a creative or library row is made without a referrer, so the settings manager must
// exist by then.
int RunningGameId() { return SettingsManager::Instance->MainSettings().gameId; }

Json CreativeEventInfo::GetDataForAnalytics() const {
  Json row = {{"orvikcore_version", orvikcoreVersion},
              {"creative_id", creativeId},
              {"creative_timestamp", creativeTimestamp},
              {"scene_name", sceneName},
              {"referrer_game_id", referrerGameId}};
  // The only optional key of this row; the others are written even when they hold their defaults.
  if (!extraData.empty()) row["extra_data"] = extraData;
  row["creative_event_name"] = EnumName(creativeEventType);
  return row;
}

Json LibraryEventInfo::GetDataForAnalytics() const {
  return {{"orvikcore_version", orvikcoreVersion},
          {"library_type", EnumName(libraryType)},
          {"library_publish_timestamp", libraryPublishTimestamp},
          {"section_id", sectionId},
          {"referrer_game_id", referrerGameId},
          {"target_game_id", targetGameId},
          {"type", EnumName(userActionType)},
          {"source", source},
          {"library_event_name", EnumName(libraryEventType)}};
}

// The pointer is followed without a check, so a row must have data; AddCustomEventToBatch provides
// it.
Json CustomEventInfo::GetDataForAnalytics() const { return {{"table_name", tableName}, {"data", *data}}; }

}  // namespace OrvikCore::Analytics
