/*
 * Turns the text of an analytics reply into cards on the session-end screen. OnEndSessionData has
 * it parsed, which also stores the reply and its base data here, and ShowCardsModels then requests
 * the media and fills the carousel. A reply that yields no cards brings up the default card
 * instead. Base data also goes through BaseDataCache, so texts from an earlier run can be there
 * before the first reply.
 */
#include "library/end_session/EndSessionDataManager.h"

#include "cloud/analytics/Promotions.h"
#include "framework/utils/Logging.h"
#include "framework/utils/SettingStore.h"
#include "framework/utils/Texts.h"
#include "framework/utils/TypeName.h"
#include "library/end_session/EndSessionLayout.h"
#include "library/end_session/EndSessionParser.h"
#include "library/end_session/carousel/EndSessionCardsController.h"
#include "library/promotion/BaseDataCache.h"

namespace OrvikCore::EndSession {
namespace {

// Null while the layout is missing, its canvas is not made yet or the canvas has the form with
// buttons, so callers have to check.
EndSessionCardsController* CurrentCarousel() {
  const EndSessionLayout* layout = EndSessionLayout::Instance;
  return layout && layout->MyEndSessionCanvas ? layout->MyEndSessionCanvas->MyCardsController.Get() : nullptr;
}

}  // namespace

void EndSessionDataManager::OnInstanceCreated() {
  Analytics::Promotions::OnEndSessionData.Subscribe(this, &EndSessionDataManager::OnEndSessionData);
  BaseDataCache::Load<Keys>(CurrentBaseData);
}

void EndSessionDataManager::OnEndSessionData(const std::string& dataString) {
  // Without a layout the reply is dropped unparsed, so the stored reply and base data stay as they
  // were.
  if (!EndSessionLayout::Instance) return Utils::SystemLogError("EndSessionLayout.Instance == null");
  const auto models = dataString.empty() ? std::nullopt : Serializable::EndSessionParser::Parse(dataString);
  if (models && !models->empty()) return ShowCardsModels(*models);
  if (auto* carousel = CurrentCarousel()) carousel->InitDefault();
}

void EndSessionDataManager::ShowCardsModels(const std::vector<CardsModelPtr>& models) {
  ClearCurrentlyUsedMemory();
  for (const CardsModelPtr& model : models) DownloadMedia(*model);
  if (auto* carousel = CurrentCarousel()) carousel->Init(models);
  // The handover has to wait until all models have named their textures, or it would pass on a
  // partial set.
  UpdateRemoteTexturesGC();
}

void EndSessionDataManager::DownloadMedia(const CardsModel& model) {
  if (model.cardsModelType == CardsModelType::RateUs && !Utils::ShouldRateUsButtonBeVisible()) return;
  const Serializable::CardsDataBase& record = *model.data;
  const auto* data = dynamic_cast<const Serializable::CardsDataSimpleBase*>(&record);
  if (!data) {
    return Utils::SystemLogError("Nothing can be done for cardsModelType[{}] dataType[{}]",
                                 Engine::EnumName(model.cardsModelType), Utils::FullTypeName(typeid(record)));
  }

  if (!model.CrossPromotion()) {
    DownloadTextureIfNeeded(data->imageUrl, /*isRequired=*/true);
  } else if (!DownloadCovers(*model.CrossPromotion())) {
    // With no games to show, the record's audio is not fetched either.
    return;
  }
  if (!Utils::Trim(data->audioUrl).empty()) DownloadAudioClipFromUrlIfNeeded(data->audioUrl);
}

bool EndSessionDataManager::DownloadCovers(Serializable::CrossPromotionData& data) {
  // All games of the record are named here, not just those shown now, since the window later moves
  // on to the others.
  for (const auto& game : data.games) {
    if (game) KeepTexture(game->assets.snapshotCardCoverPhoto);
  }
  for (const auto& game : data.GetGamesToShow()) {
    if (game) DownloadTextureIfNeeded(game->assets.snapshotCardCoverPhoto, /*isRequired=*/true);
  }
  return !data.GetGamesToShow().empty();
}

void EndSessionDataManager::SetBaseData(EndSessionBaseData baseData) {
  CurrentBaseData = std::move(baseData);
  BaseDataCache::Store<Keys>(CurrentBaseData);
  Utils::SystemLog("Downloaded new Snapshot BaseData json! snapshotVersion[{}] dateModified[{}]",
                   CurrentBaseData.snapshotVersion, CurrentBaseData.dateModified);
}

void EndSessionDataManager::ClearCurrentlyUsedMemory() {
  _lastRequiredTextures.clear();
  _audioClips.clear();
}

}  // namespace OrvikCore::EndSession
