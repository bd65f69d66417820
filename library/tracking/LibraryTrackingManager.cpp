#include "library/tracking/LibraryTrackingManager.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "library/scene/LibraryManager.h"
#include "library/tracking/ConversionTracker.h"
#include "library/tracking/LibraryTrackingInfo.h"

namespace OrvikCore::Library {
namespace {

using Engine::EnumName;

ConversionTracker<LibraryTrackingInfo> Tracker() {
  return {LibraryTrackingManager::CONVERSION_TRACKING_FILE_NAME, "Library"};
}

}  // namespace

void LibraryTrackingManager::RegisterCTA(const std::optional<UserActionModel>& userActionModel) {
  if (!userActionModel) return Utils::SystemLogError("userActionModel is null!");
  LibraryTrackingInfo::Item item{
      .inOrvikcoreVersion = OrvikCloud::ORVIKCORE_VERSION,
      .inGameId = Analytics::RunningGameId(),
      .sectionId = userActionModel->sectionId,
      .targetGameId = userActionModel->targetGameId,
      .libraryPublishTimestamp = LibraryDataManager::Instance->CurrentData().publishTimestamp,
      .libraryType = LibraryManager::CurrentLibraryType(),
      .timeOfCTA = Engine::Time::UtcSeconds(),
      .userActionType = userActionModel->userActionType,
      .source = EnumName(Analytics::AnalyticsManager::Instance->PreviousSceneName)};
  item.uniqueId = fmt::format("{}_{}_{}_{}_{}_{}_{}_{}", item.inOrvikcoreVersion, item.TypeName(), item.sectionId,
                              item.libraryPublishTimestamp, EnumName(item.libraryType), item.targetGameId, item.source,
                              Engine::Time::UtcMilliseconds());
  Tracker().RegisterCTA(std::move(item), userActionModel->GetInfoAsString());
}

void LibraryTrackingManager::OnGameStart() { Tracker().OnGameStart(); }

void LibraryTrackingManager::OnGameResume() { Tracker().OnGameResume(); }

}  // namespace OrvikCore::Library
