/*
 * Builds the links to a game's page in the Android store that the settings name: one for the
 * store's app, a web address to fall back on, and the package of the store's app. The ids are
 * encoded before they are joined to a link. An empty id is logged, but the links are still
 * returned, so a caller gets no other sign of it.
 */
#include "library/store/StoreLinks.h"

#include "device/InAppReview.h"
#include "engine/net/Url.h"
#include "framework/utils/Logging.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::Utils {
namespace {

using Engine::Url::Encode;
using Library::LibraryGame;

struct StoreLinks {
  std::string url, urlFallback, package;
};

std::string EncodedBundleId(const LibraryGame& game, const LibraryGame::Platforms::StoreInfo& store) {
  if (store.bundleId.empty()) SystemLogError("bundleId is null or empty for gameId[{}]", game.id);
  return Encode(store.bundleId);
}

StoreLinks AmazonLinks(const LibraryGame& game) {
  const std::string id = EncodedBundleId(game, game.platforms.amazon);
  return {"amzn://apps/android?p=" + id, "http://www.amazon.com/gp/mas/dl/android?p=" + id, "com.amazon.venezia"};
}

StoreLinks AppGalleryLinks(const LibraryGame& game) {
  const auto& store = game.platforms.appGallery;
  // The first link uses the bundle id and the fallback the store id, so an error is logged only
  // when neither can be filled.
  if (store.bundleId.empty() && store.storeId.empty()) {
    SystemLogError("bundleId and storeId are null or empty for gameId[{}]", game.id);
  }
  // The fallback puts a "C" before the store id, which must therefore come without it: 123 ends
  // the address with C123.
  return {"appmarket://details?id=" + Encode(store.bundleId),
          "https://appgallery.cloud.huawei.com/marketshare/app/C" + Encode(store.storeId), "com.huawei.appmarket"};
}

StoreLinks GooglePlayLinks(const LibraryGame& game) {
  const std::string id = EncodedBundleId(game, game.platforms.googlePlay);
  return {"market://details?id=" + id, "https://play.google.com/store/apps/details?id=" + id,
          Device::InAppReview::STORE_PACKAGE};
}

StoreLinks LinksOfThisBuild(const LibraryGame& game) {
  switch (SettingsManager::Instance->MainSettings().androidStore) {
    case GameSettings::AndroidStoreType::AmazonAppStore: return AmazonLinks(game);
    case GameSettings::AndroidStoreType::HUAWEIAppGallery: return AppGalleryLinks(game);
    // A store without a case of its own also gets the Google Play links.
    default: return GooglePlayLinks(game);
  }
}

}  // namespace

void GetAndroidStoreUrl(const LibraryGame& game, std::string& url, std::string& urlFallback, std::string& package) {
  StoreLinks links = LinksOfThisBuild(game);
  url = std::move(links.url);
  urlFallback = std::move(links.urlFallback);
  package = std::move(links.package);
}

}  // namespace OrvikCore::Utils
