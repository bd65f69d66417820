/*
 * Reads the flags and the catalogue text out of a reply. After a failed result nothing is read, so
 * both flags stay false and the text stays empty.
 */
#include "library/catalogue/LibraryResponse.h"

#include "engine/core/Enum.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::Library {

LibraryResponse::LibraryResponse(const std::string& responseText)
    : Response({"OrvikCore.Library.LibraryResponse"}, responseText) {
  if (!IsResultOk()) return;
  // A flag is true for exactly "1"; other texts count as false.
  isGameInReview = GetStringFromData("is_game_in_review", true) == "1";
  shouldSendAnalyticsEvents = GetStringFromData("should_send_analytics_events", true) == "1";
  libraryJson = GetStringFromData("library_json", true);
  if (libraryJson.empty()) Utils::SystemLogError("libraryJson is null or empty!");
  // On a match `libraryJson` holds the marker, not a catalogue, so check this flag before parsing.
  isAlreadyUpToDate = libraryJson == ALREADY_UP_TO_DATE;
}

void LibraryResponse::Log() const {
  const std::string line = fmt::format("{}: message[{}] result[{}] isAlreadyUpToDate[{}]", GetClassName(), message,
                                       Engine::EnumName(resultType), isAlreadyUpToDate ? "True" : "False");
  IsResultOk() ? Utils::SystemLog(line) : Utils::SystemLogError(line);
}

}  // namespace OrvikCore::Library
