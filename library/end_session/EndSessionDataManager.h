#pragma once

#include "engine/scene/Singleton.h"
#include "library/end_session/CardsModel.h"
#include "library/end_session/data/EndSessionResponseData.h"
#include "library/promotion/PromotionMedia.h"

namespace OrvikCore::EndSession {

/// Keeps the last reply for the session-end screen, fetches its cards' media and hands the cards to the carousel.
class EndSessionDataManager final : public Engine::Singleton<EndSessionDataManager>, public PromotionMedia {
 public:
  struct Keys {
    static constexpr const char* BASE_DATA = "OrvikCore_EndSession_BaseData";
    static constexpr const char* LAST_BUILD_NUMBER = "OrvikCore_EndSession_LastBuildNumber";
    static constexpr const char* LAST_LANGUAGE_REQUEST = "OrvikCore_EndSession_LastLanguageCodeRequest";
  };

  EndSessionDataManager() : PromotionMedia(static_cast<Component&>(*this)) {}

  void ShowCardsModels(const std::vector<CardsModelPtr>& models);
  void SetBaseData(EndSessionBaseData baseData);
  void UpdateRemoteTexturesGC() { HandOverRequiredTextures("EndSession"); }
  void ClearCurrentlyUsedMemory();

  std::optional<Serializable::EndSessionResponseData> LastResponseData;
  EndSessionBaseData CurrentBaseData;

 private:
  void OnInstanceCreated() override;
  void OnEndSessionData(const std::string& dataString);
  void DownloadMedia(const CardsModel& model);
  /// False when it has no game to show.
  bool DownloadCovers(Serializable::CrossPromotionData& data);
};

}  // namespace OrvikCore::EndSession
