#include "library/creative/CreativeCTA.h"

#include "device/Phone.h"
#include "engine/net/Url.h"
#include "framework/utils/SettingStore.h"
#include "framework/utils/Texts.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/creative/CreativeUtils.h"
#include "library/creative/CreativeView.h"
#include "library/creative/data/BundleCrossPromotionData.h"
#include "library/pages/CreativeLibraryGameBundleWindow.h"
#include "library/pages/CreativeLibraryGameWindow.h"
#include "library/scene/LibraryManager.h"
#include "library/store/Rating.h"
#include "library/tracking/CreativeTrackingManager.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Creative {
namespace {

using namespace Serializable;
using Analytics::CreativeEventType;
using Library::LibraryDataManager;
using Library::LibraryManager;

bool OpenBundleStorePage(int gameBundleId) {
  const Library::LibraryGame* gameBundle = LibraryDataManager::Instance->CurrentData().GetGame(gameBundleId);
  if (!gameBundle) Utils::SystemLogError("gameBundle is null!");
  return gameBundle && gameBundle->OpenBundleAppStore();
}

bool OpenAddress(const std::string& url) {
  if (url.empty()) {
    Utils::SystemLogError("data.url is null or empty!");
    return false;
  }
  if (Utils::EqualsIgnoringCase(Engine::Url::Scheme(Utils::Trim(url)), "file")) {
    Utils::SystemLogError("data.url is a local file!");
    return false;
  }
  return Device::Phone::Current().GetIntents().OpenUrl(url);
}

void AskForRating(const CreativeCTA::OnFinish& onFinish) {
  Utils::RateApp(/*withParentalGate=*/false, [onFinish](bool result) {
    Engine::Settings::SetInt(Utils::HIDE_RATE_US_FOREVER_KEY, 1);
    onFinish(result);
  });
}

}  // namespace

void CreativeCTA::Execute(OnFinish onFinish) {
  // Whatever holds this completion holds the model, and with it this object.
  const OnFinish finish = [model = _creativeModel.shared_from_this(), onFinish](bool result) {
    if (onFinish) onFinish(result);
    if (result) model->creativeCTA.OnCTAExecuted();
  };

  if (auto* promotion = _creativeModel.DataAs<RotatingData>()) {
    Promote(*promotion, finish);
  } else if (_creativeModel.DataAs<RateUsData>()) {
    ExecuteWithParentalGate([finish] { AskForRating(finish); }, finish);
  } else if (_creativeModel.DataAs<LibrarySceneData>()) {
    if (!LibraryManager::IsSceneOpen())
      LibraryManager::OpenScene(Library::LibraryType::Regular, Engine::LoadMode::Additive);
    finish(true);
  } else if (const auto* link = _creativeModel.DataAs<CustomUrlData>()) {
    ExecuteWithParentalGate([finish, url = link->url] { finish(OpenAddress(url)); }, finish);
  } else {
    const CreativeDataBase& data = *_creativeModel.data;
    Utils::SystemLogError("No case found for type[{}]", CreativeUtils::GetRecordName(typeid(data)));
    finish(false);
  }
}

void CreativeCTA::Promote(RotatingData& data, const OnFinish& onFinish) {
  const int id = data.GetIdToShow();
  const bool isBundle = _creativeModel.DataAs<BundleCrossPromotionData>();
  const CreativeModelPtr model = _creativeModel.shared_from_this();
  ExtraParamsForTracking = {id};

  switch (data.GetCTAType()) {
    case RotatingData::CTAType::LibraryGamePage:
      if (isBundle) return onFinish(CreativeLibraryGameBundleWindow::Create(id, model) != nullptr);
      return onFinish(CreativeLibraryGameWindow::Create(id, model) != nullptr);
    case RotatingData::CTAType::Popup:
      if (isBundle) return ExecuteWithParentalGate([id, onFinish] { onFinish(OpenBundleStorePage(id)); }, onFinish);
      return OpenGame(id, onFinish);
  }
  Utils::SystemLogError("No case found for type[{}]", Engine::EnumName(data.GetCTAType()));
  onFinish(false);
}

void CreativeCTA::OpenGame(int gameId, const OnFinish& onFinish) {
  const bool needsGate = !LibraryDataManager::Instance->IsGameInstalled(gameId);
  const auto report = [this, needsGate, onFinish](bool result) {
    onFinish(result);
    if (result && needsGate) _creativeModel.SendAnalyticsEventIfNeeded(CreativeEventType::PassParentalGate);
  };
  LibraryDataManager::Instance->OpenGame(gameId, /*ifOpenStoreShowParentalGate=*/true, {}, report);
}

void CreativeCTA::ExecuteWithParentalGate(std::function<void()> action, const OnFinish& onFinish) {
  const auto onRightAnswer = [model = _creativeModel.shared_from_this(), action = std::move(action)] {
    model->SendAnalyticsEventIfNeeded(CreativeEventType::PassParentalGate);
    action();
  };
  WindowManager::Instance->OpenPerentalControlWithAction(onRightAnswer, [onFinish] { onFinish(false); });
}

void CreativeCTA::OnCTAExecuted() {
  if (CreativeUtils::LeadsToPage(_creativeModel)) return;  // It counts once the user acts on the page.
  OnCTAExecutedAction(*this);
  _didActionExecuted = true;
  CreativeTrackingManager::RegisterCTA(_creativeModel, ExtraParamsForTracking);
}

void CreativeCTA::OnCTAExecutedByOutsideBehaviour() {
  _didActionExecuted = true;
  if (_creativeModel.widgetView) _creativeModel.widgetView->GetNode().Destroy();
  OnCTAExecutedAction(*this);
}

}  // namespace OrvikCore::Creative
