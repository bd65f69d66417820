#include "library/tracking/LibraryTrackingInfo.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "library/catalogue/LibraryDataManager.h"

namespace OrvikCore::Library {

int64_t LibraryTrackingInfo::Item::GetConversionPeriod() const {
  return LibraryDataManager::Instance->CurrentData().GetConversionPeriod(userActionType);
}

std::optional<int> LibraryTrackingInfo::Item::GameTarget() const {
  const bool isGame =
      userActionType == UserActionType::CrossPromotion || userActionType == UserActionType::ContinuePlaying;
  return isGame ? std::optional(targetGameId) : std::nullopt;
}

std::optional<int> LibraryTrackingInfo::Item::BundleTarget() const {
  return userActionType == UserActionType::BundleCrossPromotion ? std::optional(targetGameId) : std::nullopt;
}

void LibraryTrackingInfo::Item::ReportConversion() const {
  Analytics::AnalyticsManager::Instance->AddLibraryEventToBatch(
      Analytics::LibraryEventType::Conversion,
      Analytics::LibraryEventInfo{.orvikcoreVersion = inOrvikcoreVersion,
                                  .libraryType = libraryType,
                                  .referrerGameId = inGameId,
                                  .targetGameId = targetGameId,
                                  .sectionId = sectionId,
                                  .libraryPublishTimestamp = libraryPublishTimestamp,
                                  .userActionType = userActionType,
                                  .source = source});
}

void LibraryTrackingInfo::Item::Describe(Engine::Fields& fields) {
  fields("uniqueId", uniqueId);
  fields("inOrvikcoreVersion", inOrvikcoreVersion);
  fields("inGameId", inGameId);
  fields("sectionId", sectionId);
  fields("targetGameId", targetGameId);
  fields("libraryPublishTimestamp", libraryPublishTimestamp);
  fields("libraryType", libraryType);
  fields("timeOfCTA", timeOfCTA);
  fields("userActionType", userActionType);
  fields("source", source);
}

}  // namespace OrvikCore::Library
