#include "library/creative/CreativeModel.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "engine/core/Time.h"
#include "framework/utils/Enums.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::Creative {
namespace {

int64_t WholeRealSeconds() { return static_cast<int64_t>(Engine::Time::Real()); }

}  // namespace

CreativeModel::CreativeModel(std::string sceneName, CreativeType creativeType,
                             std::unique_ptr<Serializable::CreativeDataBase> record)
    : data(std::move(record)),
      creativeType(creativeType),
      sceneName(std::move(sceneName)),
      timeOfCreation(WholeRealSeconds()) {
  if (!hasWidget) return;
  if (!Utils::TryGetEnumFromString(data->widgetAreaType, WidgetAreaKey.first)) {
    Utils::SystemLogError("Failed to parse widgetAreaTypeString[{}]", data->widgetAreaType);
  }
  WidgetAreaKey.second = data->widgetAreaTypeOrder;
}

void CreativeModel::SendAnalyticsEventIfNeeded(Analytics::CreativeEventType eventType) {
  if (!_sentEvents.insert(eventType).second) return;
  Analytics::AnalyticsManager::Instance->AddCreativeEventToBatch(eventType, {.creativeId = id,
                                                                             .creativeTimestamp = timestamp,
                                                                             .sceneName = sceneName,
                                                                             .extraData = data->ExtraDataForTracking});
}

int64_t CreativeModel::GetTimeLeft() const {
  return std::max<int64_t>(offerDuration, 0) - (WholeRealSeconds() - timeOfCreation);
}

}  // namespace OrvikCore::Creative
