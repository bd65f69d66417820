#pragma once

#include <vector>

namespace OrvikCore::Creative {

class CreativeModel;

/// Tells the maker's other apps which of them a tap on a creative led to, and reports the taps that led here.
class CreativeTrackingManager final {
 public:
  static constexpr const char* CONVERSION_TRACKING_FILE_NAME = "OrvikCore_Creative_ConversionTracking";

  CreativeTrackingManager() = delete;

  /// `extraParams` holds the id of the promoted game or bundle, if there is one.
  static void RegisterCTA(const CreativeModel& creativeModel, std::vector<int> extraParams = {});
  /// Once, when the catalogue has become ready.
  static void OnGameStart();
  static void OnGameResume();
};

}  // namespace OrvikCore::Creative
