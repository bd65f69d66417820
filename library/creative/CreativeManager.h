#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/video/VideoPlayer.h"
#include "library/creative/CreativeModel.h"
#include "library/creative/data/CreativeBaseData.h"
#include "library/promotion/PromotionMedia.h"

namespace OrvikCore {
class Window;
}

namespace OrvikCore::Creative {

/// Puts the creatives of an analytics reply on screen, as pop-ups and corner widgets, and throws them all away when a
/// scene loads.
class CreativeManager final : public Engine::Singleton<CreativeManager>, public PromotionMedia {
 public:
  struct Keys {
    static constexpr const char* BASE_DATA = "OrvikCore_Creative_BaseData";
    static constexpr const char* LAST_LANGUAGE_REQUEST = "OrvikCore_Creative_LastLanguageCodeRequest";
    static constexpr const char* LAST_BUILD_NUMBER = "OrvikCore_Creative_LastBuildNumber";
  };

  CreativeManager() : PromotionMedia(static_cast<Component&>(*this)) {}

  void ShowCreatives(const std::vector<CreativeModelPtr>& models);
  /// False when nothing opened; the creative is then neither counted nor put on its cooldown.
  bool ShowAutoPop(const CreativeModelPtr& model);
  void ClearCurrentCreatives();
  /// Moves widgets from the second slot of a corner into an empty first one.
  void FixWidgetsAreasIfNeeded();

  void OnCreativeViewCreated(CreativeView& view);
  void OnCreativeViewDestroy(CreativeView& view);

  void DownloadTextureIfNeeded(const std::string& url, CreativeModel& forCreativeModel, bool isRequired);
  void UpdateRemoteTexturesGC();

  void SetBaseData(CreativeBaseData baseData);
  void LoadCachedBaseData();
  /// What the service chooses creatives by.
  Engine::Json GetLocalInfoForAnalytics() const;

  void CreateVideoPlayerForCreativeModel(const CreativeModelPtr& model, const std::string& videoUrl, bool isMuteVideo);
  Engine::VideoPlayer* GetVideoPlayerForCreativeModel(const CreativeModelPtr& model) const;

  CreativeBaseData CurrentBaseData;
  int MaxAutoPopsAmount = 0;

 private:
  void OnInstanceCreated() override;
  void OnCreativeData(const std::string& dataString);
  void OnWindowDestroy(Window& window);
  void OnCTAExecuted(CreativeCTA&) { _currentAutoPopsQueue.clear(); }

  /// False for a creative that has nothing to show.
  bool DownloadMedia(CreativeModel& model);
  void ShowNextAutoPop();

  std::vector<Engine::Ref<CreativeView>> _creativeViews;
  /// The first is the pop-up on screen, or the next one due.
  std::deque<CreativeModelPtr> _currentAutoPopsQueue;
  int _autoPopsCounter = 0;
  std::map<CreativeModelPtr, Engine::Ref<Engine::VideoPlayer>> _videoPlayers;
};

}  // namespace OrvikCore::Creative
