#include "library/tracking/CreativeTrackingManager.h"

#include "library/creative/CreativeModel.h"
#include "library/tracking/ConversionTracker.h"
#include "library/tracking/CreativeTrackingInfo.h"

namespace OrvikCore::Creative {
namespace {

Library::ConversionTracker<CreativeTrackingInfo> Tracker() {
  return {CreativeTrackingManager::CONVERSION_TRACKING_FILE_NAME, "Creative"};
}

}  // namespace

void CreativeTrackingManager::RegisterCTA(const CreativeModel& creativeModel, std::vector<int> extraParams) {
  CreativeTrackingInfo::Item item{.inOrvikcoreVersion = OrvikCloud::ORVIKCORE_VERSION,
                                  .inGameId = Analytics::RunningGameId(),
                                  .creativeId = creativeModel.id,
                                  .creativeTimestamp = creativeModel.timestamp,
                                  .sceneName = creativeModel.sceneName,
                                  .timeOfCTA = Engine::Time::UtcSeconds(),
                                  .creativeType = creativeModel.creativeType,
                                  .extraParams = std::move(extraParams),
                                  .extraData = creativeModel.data->ExtraDataForTracking};
  item.uniqueId = fmt::format("{}_{}_{}_{}_{}_{}", item.inOrvikcoreVersion, item.creativeId, item.creativeTimestamp,
                              item.sceneName, item.extraData, Engine::Time::UtcMilliseconds());
  Tracker().RegisterCTA(std::move(item), Engine::ToJson(*creativeModel.data));
}

void CreativeTrackingManager::OnGameStart() { Tracker().OnGameStart(); }

void CreativeTrackingManager::OnGameResume() { Tracker().OnGameResume(); }

}  // namespace OrvikCore::Creative
