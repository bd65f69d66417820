#pragma once

#include <string>

#include "cloud/protocol/Response.h"

namespace OrvikCore::Library {

/// The reply to "get_library".
class LibraryResponse final : public OrvikCloud::Response {
 public:
  /// Comes in place of a catalogue that the app has already.
  static constexpr const char* ALREADY_UP_TO_DATE = "ALREADY_UP_TO_DATE";

  explicit LibraryResponse(const std::string& responseText);

  void Log() const override;

  std::string libraryJson;
  bool isAlreadyUpToDate = false;
  bool isGameInReview = false;
  bool shouldSendAnalyticsEvents = false;
};

}  // namespace OrvikCore::Library
