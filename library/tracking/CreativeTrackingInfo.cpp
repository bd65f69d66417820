#include "library/tracking/CreativeTrackingInfo.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "library/creative/CreativeManager.h"

namespace OrvikCore::Creative {

int64_t CreativeTrackingInfo::Item::GetConversionPeriod() const {
  return CreativeManager::Instance->CurrentBaseData.GetConversionPeriod(creativeType);
}

std::optional<int> CreativeTrackingInfo::Item::TargetIf(CreativeType type) const {
  return creativeType == type && !extraParams.empty() ? std::optional(extraParams.front()) : std::nullopt;
}

void CreativeTrackingInfo::Item::ReportConversion() const {
  Analytics::AnalyticsManager::Instance->AddCreativeEventToBatch(Analytics::CreativeEventType::Conversion,
                                                                 {.orvikcoreVersion = inOrvikcoreVersion,
                                                                  .creativeId = creativeId,
                                                                  .creativeTimestamp = creativeTimestamp,
                                                                  .sceneName = sceneName,
                                                                  .referrerGameId = inGameId,
                                                                  .extraData = extraData});
}

void CreativeTrackingInfo::Item::Describe(Engine::Fields& fields) {
  fields("uniqueId", uniqueId);
  fields("inOrvikcoreVersion", inOrvikcoreVersion);
  fields("inGameId", inGameId);
  fields("creativeId", creativeId);
  fields("creativeTimestamp", creativeTimestamp);
  fields("sceneName", sceneName);
  fields("timeOfCTA", timeOfCTA);
  fields("creativeType", creativeType);
  fields("extraParams", extraParams);
  fields("extraData", extraData);
}

}  // namespace OrvikCore::Creative
