#include "library/creative/CreativeManager.h"

#include <nlohmann/json.hpp>

#include "cloud/analytics/AnalyticsManager.h"
#include "cloud/analytics/Promotions.h"
#include "cloud/identity/User.h"
#include "cloud/windows/ConnectDevices.h"
#include "device/Phone.h"
#include "engine/core/Application.h"
#include "framework/utils/SettingStore.h"
#include "framework/utils/Texts.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/creative/CreativeParser.h"
#include "library/creative/CreativeUtils.h"
#include "library/creative/CreativeView.h"
#include "library/creative/ICreativePopup.h"
#include "library/creative/data/BundleCrossPromotionData.h"
#include "library/creative/data/CrossPromotionData.h"
#include "library/end_session/EndSessionLayout.h"
#include "library/pages/CreativeLibraryGameWindow.h"
#include "library/promotion/BaseDataCache.h"
#include "library/scene/LibraryManager.h"
#include "shell/home/HomeLayout.h"
#include "shell/localization/LocalizationInfo.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Creative {
namespace {

using namespace Serializable;
using Corner = CreativeWidgetArea::Type;
using Library::LibraryManager;

void CreateWidgetIfAny(const CreativeModelPtr& model) {
  if (!model->hasWidget || model->widgetView || !model->isRelevant) return;
  if (auto* area = CreativeWidgetArea::Find(model->WidgetAreaKey)) area->CreateWidget(model);
}

/// Takes the scene's own button out of the corner where the widget goes.
void FreeCornerFor(const CreativeModel& model) {
  const auto [corner, order] = model.WidgetAreaKey;
  if (!model.hasWidget || order != 1 || !CreativeWidgetArea::Find(model.WidgetAreaKey)) return;
  if (HomeLayout* home = HomeLayout::Instance) {
    if (corner == Corner::BottomLeft) home->ClearBottomLeft();
    if (corner == Corner::BottomRight) home->ClearBottomRight();
  } else if (EndSession::EndSessionLayout* endSession = EndSession::EndSessionLayout::Instance) {
    const bool hasButtons = !SettingsManager::Instance->ExtraSettings().useNewEndSession;
    if (hasButtons && corner == Corner::BottomLeft) endSession->ClearBottomLeft();
  }
}

std::set<Corner> CornersWithButtons() {
  std::set<Corner> corners;
  if (!SceneButtonsCanvasBase::Current) return corners;
  for (const Engine::Node* child : SceneButtonsCanvasBase::Current->GetNode().Children()) {
    const Engine::Vec2 position = child->LocalPosition();
    if (child->Get<CreativeWidgetArea>() || position.y >= 0 || position.x == 0) continue;
    corners.insert(position.x < 0 ? Corner::BottomLeft : Corner::BottomRight);
  }
  return corners;
}

bool OpenGamePage(const CreativeModelPtr& model) {
  CreateWidgetIfAny(model);
  const int id = model->DataAs<RotatingData>()->GetIdToShow();
  if (id == 0 && model->DataAs<BundleCrossPromotionData>()) {
    Utils::SystemLogError("gameBundleId == 0");
    return false;
  }
  model->creativeCTA.ExtraParamsForTracking = {id};
  return CreativeLibraryGameWindow::Create(id, model) != nullptr;
}

bool OpenByItself(const CreativeModelPtr& model) {
  if (CreativeUtils::LeadsToPage(*model)) return OpenGamePage(model);
  if (!model->DataAs<LibrarySceneData>()) return CreativeUtils::OpenPopup(model) != nullptr;
  if (LibraryManager::IsSceneOpen()) return false;
  LibraryManager::OpenScene(Library::LibraryType::Regular, Engine::LoadMode::Additive);
  return true;
}

}  // namespace

void CreativeManager::OnInstanceCreated() {
  Engine::Scenes::OnLoaded.Subscribe(this, [this](Engine::Scene&, Engine::LoadMode) { ClearCurrentCreatives(); });
  Window::OnWindowDestroyEvent.Subscribe(this, &CreativeManager::OnWindowDestroy);
  CreativeCTA::OnCTAExecutedAction.Subscribe(this, &CreativeManager::OnCTAExecuted);
  Analytics::Promotions::OnCreativeData.Subscribe(this, &CreativeManager::OnCreativeData);
  Analytics::Promotions::OnFillLocalInfo.Subscribe(this,
                                                   [this](Engine::Json& info) { info = GetLocalInfoForAnalytics(); });
  LoadCachedBaseData();
}

void CreativeManager::OnCreativeData(const std::string& dataString) {
  const auto models = CreativeParser::Parse(dataString);
  if (models && !models->empty()) ShowCreatives(*models);
}

void CreativeManager::ShowCreatives(const std::vector<CreativeModelPtr>& models) {
  const bool isWindowOpen = WindowManager::Instance->AreThereAnyVisibleWindows();
  for (const CreativeModelPtr& model : models) {
    if (model->creativeType == CreativeType::RateUs && !Utils::ShouldRateUsButtonBeVisible()) continue;
    if (!DownloadMedia(*model)) continue;

    if (model->data->ShouldShowAutoPopNow() && _autoPopsCounter < MaxAutoPopsAmount) {
      _currentAutoPopsQueue.push_back(model);
      if (!isWindowOpen && _currentAutoPopsQueue.size() == 1) ShowNextAutoPop();
    } else {
      CreateWidgetIfAny(model);
    }
    FreeCornerFor(*model);
  }
  UpdateRemoteTexturesGC();
  FixWidgetsAreasIfNeeded();
}

bool CreativeManager::DownloadMedia(CreativeModel& model) {
  const auto* data = model.DataAs<CreativeDataSimpleBase>();
  if (!data) {
    const CreativeDataBase& record = *model.data;
    Utils::SystemLogError("Nothing can be done for creativeType[{}] dataType[{}]", Engine::EnumName(model.creativeType),
                          Utils::FullTypeName(typeid(record)));
    return true;
  }

  RotatingData::Assets frames{data->widgetFrameUrl, data->popupFrameUrl};
  if (const auto* game = model.DataAs<CrossPromotionData>()) DownloadTextureIfNeeded(game->badgeUrl, model, false);
  if (auto* rotating = model.DataAs<RotatingData>()) {
    const auto allAssets = rotating->GetAllAssets();
    for (const auto& [widget, popup] : allAssets) {
      KeepTexture(widget);
      KeepTexture(popup);
    }
    const auto* chosen = allAssets.empty() ? nullptr : rotating->GetCandidateToShow();
    if (!chosen) return false;
    frames = chosen->assets;
  }

  if (model.hasWidget) DownloadTextureIfNeeded(frames.widget, model, true);
  if (model.hasPopup) {
    for (const auto& url : {frames.popup, data->ctaButtonImageUrl, data->closeButtonImageUrl}) {
      DownloadTextureIfNeeded(url, model, true);
    }
  }
  if (!Utils::Trim(data->audioUrl).empty()) DownloadAudioClipFromUrlIfNeeded(data->audioUrl);
  return true;
}

bool CreativeManager::ShowAutoPop(const CreativeModelPtr& model) {
  if (!OpenByItself(model)) return false;
  ++_autoPopsCounter;
  model->data->OnShowAutoPop();
  return true;
}

void CreativeManager::ShowNextAutoPop() {
  while (!_currentAutoPopsQueue.empty() && _autoPopsCounter < MaxAutoPopsAmount) {
    const CreativeModelPtr model = _currentAutoPopsQueue.front();
    if (ShowAutoPop(model)) return;
    std::erase(_currentAutoPopsQueue, model);
    CreateWidgetIfAny(model);
  }
}

void CreativeManager::OnWindowDestroy(Window& window) {
  const auto* popup = dynamic_cast<ICreativePopup*>(&window);
  const bool wasInTheWay = popup ? std::erase(_currentAutoPopsQueue, popup->MyCreativeModel()) > 0
                                 : dynamic_cast<ConnectDevices*>(&window) != nullptr;
  if (wasInTheWay) ShowNextAutoPop();
}

void CreativeManager::ClearCurrentCreatives() {
  for (CreativeView* view : std::exchange(_creativeViews, {})) {
    if (!view) continue;
    // A pop-up brings its widget back as it goes, unless it is no longer relevant.
    if (view->MyModel()) view->MyModel()->isRelevant = false;
    view->GetNode().Destroy();
  }
  for (const auto& [model, player] : std::exchange(_videoPlayers, {})) {
    if (player) player->Remove();
  }
  _currentAutoPopsQueue.clear();
  _autoPopsCounter = 0;
  _audioClips.clear();
}

void CreativeManager::FixWidgetsAreasIfNeeded() {
  const std::set<Corner> occupied = CornersWithButtons();
  for (const Corner corner : {Corner::BottomLeft, Corner::TopLeft, Corner::TopRight, Corner::BottomRight}) {
    CreativeWidgetArea* first = CreativeWidgetArea::Find({corner, 1});
    CreativeWidgetArea* second = CreativeWidgetArea::Find({corner, 2});
    if (occupied.contains(corner) || !first || !second) continue;
    if (!first->HasWidget() && second->HasWidget()) first->SetExistingWidget(*second->PopWidget());
  }
}

void CreativeManager::OnCreativeViewCreated(CreativeView& view) { _creativeViews.emplace_back(&view); }

void CreativeManager::OnCreativeViewDestroy(CreativeView& view) {
  std::erase_if(_creativeViews, [&view](const CreativeView* known) { return known == &view; });
}

void CreativeManager::DownloadTextureIfNeeded(const std::string& url, CreativeModel& forCreativeModel,
                                              bool isRequired) {
  const std::string name = PromotionMedia::DownloadTextureIfNeeded(url, isRequired);
  RemoteTexturesManager::RequestPtr request;
  if (RemoteTexturesManager::Instance->TryGetTextureDownloadRequestnProgress(name, request)) {
    forCreativeModel.textureRequests.push_back(std::move(request));
  }
}

void CreativeManager::UpdateRemoteTexturesGC() {
  HandOverRequiredTextures("Creative_" + Engine::EnumName(Analytics::AnalyticsManager::Instance->CurrentSceneName()));
}

void CreativeManager::SetBaseData(CreativeBaseData baseData) {
  CurrentBaseData = std::move(baseData);
  BaseDataCache::Store<Keys>(CurrentBaseData);
  Utils::SystemLog("Downloaded new creative BaseData json! creativeVersion[{}] dateModified[{}]",
                   CurrentBaseData.creativeVersion, CurrentBaseData.dateModified);
}

void CreativeManager::LoadCachedBaseData() { BaseDataCache::Load<Keys>(CurrentBaseData); }

Engine::Json CreativeManager::GetLocalInfoForAnalytics() const {
  std::string languageCode, countryCode;
  LocalizationInfo::GetLanguageCodeAndCountryCode(languageCode, countryCode);
  Engine::Json info = {{"installed_games", Library::LibraryDataManager::Instance->GetInstalledGames()},
                       {"device_model", Device::Phone::Current().GetDeviceInfo().model},
                       {"language_code", languageCode},
                       {"country_code", countryCode},
                       {"is_signed_up", OrvikCloud::User::IsSignedUser() ? "1" : "0"},
                       {"screen_width", static_cast<int>(Engine::Screen::Width())},
                       {"screen_height", static_cast<int>(Engine::Screen::Height())}};
  const std::string lastLanguageCode = Engine::Settings::GetString(Keys::LAST_LANGUAGE_REQUEST);
  if (!lastLanguageCode.empty() && lastLanguageCode != languageCode) info["did_user_change_settings"] = "1";
  if (!CurrentBaseData.dateModified.empty()) info["base_data_date_modified"] = CurrentBaseData.dateModified;
  return info;
}

void CreativeManager::CreateVideoPlayerForCreativeModel(const CreativeModelPtr& model, const std::string& videoUrl,
                                                        bool isMuteVideo) {
  Engine::Ref<Engine::VideoPlayer>& player = _videoPlayers[model];
  if (!player) player = GetNode().Add<Engine::VideoPlayer>();
  player->SetLoop(true);
  player->SetMuted(isMuteVideo);
  player->SetUrl(videoUrl);
  player->Prepare();
}

Engine::VideoPlayer* CreativeManager::GetVideoPlayerForCreativeModel(const CreativeModelPtr& model) const {
  const auto found = _videoPlayers.find(model);
  if (found != _videoPlayers.end()) return found->second;
  Utils::SystemLogError("No VideoPlayer found for this CreativeModel");
  return nullptr;
}

}  // namespace OrvikCore::Creative
