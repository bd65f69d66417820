#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cloud/analytics/EventType.h"
#include "cloud/analytics/LibraryTypes.h"
#include "cloud/protocol/Versions.h"
#include "engine/core/Json.h"

// The rows of the three batches. `GetDataForAnalytics` gives a row as it stands in its batch's list.
namespace OrvikCore::Analytics {

/// The running game's id in the catalogue.
int RunningGameId();

/// The defaults are those of a creative shown in this game; a stored conversion names the game that showed it.
struct CreativeEventInfo {
  Engine::Json GetDataForAnalytics() const;

  int orvikcoreVersion = OrvikCloud::ORVIKCORE_VERSION;
  CreativeEventType creativeEventType{};
  int creativeId = 0;
  int64_t creativeTimestamp = 0;
  std::string sceneName;
  int referrerGameId = RunningGameId();
  std::string extraData;
};

struct LibraryEventInfo {
  Engine::Json GetDataForAnalytics() const;

  int orvikcoreVersion = OrvikCloud::ORVIKCORE_VERSION;
  LibraryEventType libraryEventType{};
  Library::LibraryType libraryType = Library::LibraryType::Regular;
  int referrerGameId = RunningGameId();
  int targetGameId = 0;
  int sectionId = 0;
  int64_t libraryPublishTimestamp = 0;
  Library::UserActionType userActionType{};
  /// The name of a `SceneName`.
  std::string source;
};

struct CustomEventInfo {
  Engine::Json GetDataForAnalytics() const;

  std::string tableName;
  std::shared_ptr<const Engine::Json> data;
};

}  // namespace OrvikCore::Analytics
