#pragma once

#include <optional>

#include "cloud/analytics/UserActionModel.h"

namespace OrvikCore::Library {

/// Tells the maker's other apps which of them a tap in the library led to, and reports the taps that led here.
class LibraryTrackingManager final {
 public:
  static constexpr const char* CONVERSION_TRACKING_FILE_NAME = "OrvikCore_Library_ConversionTracking";

  LibraryTrackingManager() = delete;

  static void RegisterCTA(const std::optional<UserActionModel>& userActionModel);
  /// Once, when the catalogue has become ready.
  static void OnGameStart();
  static void OnGameResume();
};

}  // namespace OrvikCore::Library
