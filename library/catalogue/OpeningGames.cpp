/*
 * Opens a game or its store page and passes the outcome to `onFinish`. `OpenGame` chooses between
 * launching and the store, and a failed Android launch goes on to the store as well. Each path
 * either reports itself or hands the callback on to the next method, never both, which keeps it to
 * one call. Checks for missing data come before the step that needs it and report false.
 */
#include "cloud/links/DeepLinkManager.h"
#include "device/DeviceError.h"
#include "device/Phone.h"
#include "framework/platform/IOSOrvikAPI.h"
#include "framework/utils/Links.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/store/NativeAppstore.h"
#include "library/store/StoreLinks.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Library {
namespace {

using AppContent = LibraryDataManager::AppContent;

void Tell(const LibraryDataManager::OnFinish& onFinish, bool success) {
  if (onFinish) onFinish(success);
}

// These three log what is missing.

bool IsGiven(const LibraryGame* game) {
  if (!game) Utils::SystemLogError("game is null!");
  return game != nullptr;
}

bool IsGiven(const std::string& value, const char* name, const LibraryGame& game) {
  if (value.empty()) Utils::SystemLogError("{} is null or empty for gameId[{}]", name, game.id);
  return !value.empty();
}

bool HasIOSLinks(const LibraryGame& game) {
  const auto& ios = game.platforms.ios;
  // The second check is skipped when the first fails, so one missing value is logged at a time.
  return IsGiven(ios.urlScheme, "urlScheme", game) && IsGiven(ios.itunesLink, "itunesLink", game);
}

std::string LinkTo(const LibraryGame& game, const AppContent& content) {
  return DeepLink::DeepLinkManager::AddDataToUrl(game.platforms.ios.urlScheme + "://", content);
}

bool StartPackage(const std::string& package) {
  try {
    Device::Phone::Current().GetIntents().Launch(package);
    // A `DeviceError` becomes false so that the caller can turn to the store; other exceptions
    // pass through.
    return true;
  } catch (const Device::DeviceError& error) {
    Utils::SystemLogError(error.what());
    return false;
  }
}

bool LaunchOnIOS(const LibraryGame& game, const AppContent& content) {
  if (!HasIOSLinks(game)) return false;
  if (content) {
    IOSOrvikAPI::OpenUrl(LinkTo(game, content));
  } else {
    IOSOrvikAPI::OpenGameWithInfo(game.platforms.ios.urlScheme, game.platforms.ios.itunesLink);
  }
  // True means that the request was handed over; no result of the call is looked at.
  return true;
}

bool OpenStorePage(const LibraryGame& game) {
  // The second attempt passes no content, so it ends in `OpenGameWithInfo` with the scheme and the
  // link.
  if (Utils::IsIOS()) return NativeAppstore::TryOpen(game) || LaunchOnIOS(game, {});
  std::string url, urlFallback, package;
  Utils::GetAndroidStoreUrl(game, url, urlFallback, package);
  return Utils::OpenSpecialUrlAndroid(url, package, urlFallback);
}

}  // namespace

void LibraryDataManager::OpenGame(int gameId, bool ifOpenStoreShowParentalGate, const AppContent& addedConentDataToUrl,
                                  OnFinish onFinish) {
  const LibraryGame* game = _currentData.GetGame(gameId);
  if (!game) {
    Utils::SystemLogError("OpenGame: game is null for gameId[{}]", gameId);
    Tell(onFinish, false);
  } else if (IsGameInstalled(gameId)) {
    LaunchGame(game, addedConentDataToUrl, std::move(onFinish));
  } else {
    OpenGameInStore(game, ifOpenStoreShowParentalGate, std::move(onFinish));
  }
}

void LibraryDataManager::LaunchGame(const LibraryGame* game, const AppContent& addedConentDataToUrl,
                                    OnFinish onFinish) {
  if (!IsGiven(game)) return Tell(onFinish, false);
  // Nothing is opened in the editor, yet success is reported so that the calling flow can go on.
  if (Utils::IsEditor()) {
    Utils::SystemLog("LibraryDataManager.LaunchGame called in editor. gameId[{}]", game->id);
    Tell(onFinish, true);
  } else if (Utils::IsIOS()) {
    Tell(onFinish, LaunchOnIOS(*game, addedConentDataToUrl));
  } else {
    LaunchOnAndroid(*game, addedConentDataToUrl, onFinish);
  }
}

void LibraryDataManager::LaunchOnAndroid(const LibraryGame& game, const AppContent& content, const OnFinish& onFinish) {
  const std::string package = game.GetBundleId();
  if (!IsGiven(package, "appPackageName", game)) return Tell(onFinish, false);
  // Content travels in a link, so the scheme is needed besides the package name. Without content a
  // missing scheme does no harm.
  if (content && !IsGiven(game.platforms.ios.urlScheme, "urlScheme", game)) return Tell(onFinish, false);

  if (content ? Utils::OpenSpecialUrlAndroid(LinkTo(game, content), package) : StartPackage(package)) {
    Tell(onFinish, true);
  } else {
    // The gate is shown here whatever was passed to `OpenGame`, since that choice does not reach
    // this method.
    OpenGameInStore(&game, /*showParentalGate=*/true, onFinish);
  }
}

void LibraryDataManager::OpenGameInStore(const LibraryGame* game, bool showParentalGate, OnFinish onFinish) {
  // The links are checked before the gate, so nobody has to pass it for a page that cannot open.
  if (!IsGiven(game) || (Utils::IsIOS() && !HasIOSLinks(*game))) return Tell(onFinish, false);
  // A copy, since another catalogue may arrive while the gate is open.
  const auto open = [game = *game, onFinish] { Tell(onFinish, OpenStorePage(game)); };
  if (!showParentalGate) return open();
  // Both actions hold their own copy of `onFinish`, as this call may have returned by the time one
  // runs. The second reports false without opening anything.
  WindowManager::Instance->OpenPerentalControlWithAction(open, [onFinish] { Tell(onFinish, false); });
}

}  // namespace OrvikCore::Library
