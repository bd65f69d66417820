/*
 * Lets the player rate the app, through a window or directly. RateApp chooses between the two and
 * can put the parental gate before either. RateAppDirect takes the platform's own way on iOS and
 * the review flow on Google Play; other Android stores get the store page, which is also what a
 * failed review flow falls back to.
 */
#include "library/store/Rating.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "cloud/rating/RateUs.h"
#include "cloud/rating/RatingFlow.h"
#include "device/Phone.h"
#include "framework/platform/IOSOrvikAPI.h"
#include "framework/utils/Links.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/store/StoreLinks.h"
#include "shell/settings/SettingsManager.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Utils {
namespace {

using Library::LibraryDataManager;
using OnFinish = std::function<void(bool)>;

void RateAtOnce(const OnFinish& onFinish) {
  WindowManager::Instance->StartRoutine(RateAppDirect());
  // True means that the routine was started, not that a rating was given.
  onFinish(true);
}

void ShowRatingWindow(const OnFinish& onFinish) {
  Window* window = WindowManager::Instance->OpenWindow("RateUs");
  // Nothing is reported at this point: `onFinish` waits for the window's button event.
  if (auto* rateUs = dynamic_cast<RateUs*>(window)) return rateUs->OnButtonClick.Subscribe(rateUs, onFinish);
  SystemLogError("window is not of type RateUs!");
  // A window of another type is closed again, so that it does not stay open with nobody listening
  // to it.
  if (window) window->CloseWindow();
  onFinish(false);
}

bool Succeeded(const Device::ReviewOperation& operation) {
  if (operation.error == Device::ReviewErrorCode::NoError) return true;
  SystemLogError(Engine::EnumName(operation.error));
  return false;
}

// Runs `onFailure` at most once: a failed request ends the routine before the launch is tried.
Engine::Routine RunReviewFlow(std::function<void()> onFailure) {
  Device::InAppReview& reviewManager = Device::Phone::Current().GetInAppReview();
  const auto request = reviewManager.RequestReviewFlow();
  co_await Engine::Until([&request] { return request->isDone; });
  if (!Succeeded(*request)) co_return onFailure();

  const auto launch = reviewManager.LaunchReviewFlow(request->result);
  co_await Engine::Until([&launch] { return launch->isDone; });
  if (!Succeeded(*launch)) onFailure();
}

}  // namespace

void RateApp(bool withParentalGate, OnFinish onFinish) {
  // Calling an empty std::function throws, and the paths below call `onFinish` without a test, so
  // an empty one is replaced first.
  if (!onFinish) onFinish = [](bool) {};
  const auto rate = LibraryDataManager::Instance->IsGameInReview() ? RateAtOnce : ShowRatingWindow;
  if (!withParentalGate) return rate(onFinish);
  WindowManager::Instance->OpenPerentalControlWithAction([=] { rate(onFinish); }, [=] { onFinish(false); });
}

Engine::Routine RateAppDirect() {
  const Library::LibraryGame* game = LibraryDataManager::Instance->GetCurrentGame();
  if (!game) co_return SystemLogError("game is null!");
  if (IsIOS()) co_return IOSOrvikAPI::RateApp(game->platforms.ios.itunesLink);

  std::string url, urlFallback, package;
  GetAndroidStoreUrl(*game, url, urlFallback, package);
  // The captured references stay valid during the review flow, because this routine's frame, with
  // the strings in it, lives on while it waits.
  const auto openStorePage = [&] {
    Analytics::AnalyticsManager::Instance->SendRateAppEvent();
    OpenSpecialUrlAndroid(url, package, urlFallback);
  };
  if (SettingsManager::Instance->MainSettings().androidStore == GameSettings::AndroidStoreType::GooglePlay) {
    co_await RunReviewFlow(openStorePage);
  } else {
    openStorePage();
  }
}

void ConnectRatingFlow() {
  // Default arguments are not part of a function's type, so a lambda is needed to leave out
  // `onFinish`.
  RatingFlow::RateApp = [](bool withParentalGate) { RateApp(withParentalGate); };
  RatingFlow::RateAppDirect = RateAppDirect;
}

}  // namespace OrvikCore::Utils
