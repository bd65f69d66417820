/*
 * Answers store questions about one catalogue entry, choosing the record that fits the running
 * platform. `GetStoreInfo` makes that choice, and the package name, page address, coming-soon flag
 * and numeric id are all read through it, so each of them has an answer for the case of no record.
 * The `Describe` methods pair text keys with members, nested records included.
 */
#include "library/catalogue/LibraryGame.h"

#include "device/Phone.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Numbers.h"
#include "framework/utils/Platform.h"
#include "library/store/NativeAppstore.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::Library {

using Utils::SystemLogError;

void LibraryGame::Platforms::StoreInfo::Describe(Engine::Fields& fields) {
  fields("bundleId", bundleId);
  fields("isComingSoon", isComingSoon);
  fields("storeUrl", storeUrl);
  fields("storeId", storeId);
}

// `Describe` is not virtual, so the shared store fields are covered here by the explicit call to
// the base.
void LibraryGame::Platforms::IOSInfo::Describe(Engine::Fields& fields) {
  StoreInfo::Describe(fields);
  fields("urlScheme", urlScheme);
  fields("itunesLink", itunesLink);
}

void LibraryGame::Platforms::Describe(Engine::Fields& fields) {
  fields("ios", ios);
  fields("googlePlay", googlePlay);
  fields("amazon", amazon);
  fields("appGallery", appGallery);
}

void LibraryGame::Describe(Engine::Fields& fields) {
  fields("id", id);
  fields("displayNameKey", displayNameKey);
  fields("coverPhotoUrl", coverPhotoUrl);
  fields("roundUrl", roundUrl);
  fields("regularUrl", regularUrl);
  fields("iconUrl", iconUrl);
  fields("videoUrl", videoUrl);
  fields("skills", skills);
  fields("isEditorChoice", isEditorChoice);
  fields("isNew", isNew);
  fields("games", games);
  fields("platforms", platforms);
}

// On iOS the Android store setting is not looked at. Elsewhere it decides, and a value outside the
// three cases is logged and gives null. The pointer leads into this game and must not outlive it.
const LibraryGame::Platforms::StoreInfo* LibraryGame::GetStoreInfo() const {
  if (Utils::IsIOS()) return &platforms.ios;
  const auto storeType = SettingsManager::Instance->MainSettings().androidStore;
  switch (storeType) {
    case GameSettings::AndroidStoreType::GooglePlay: return &platforms.googlePlay;
    case GameSettings::AndroidStoreType::AmazonAppStore: return &platforms.amazon;
    case GameSettings::AndroidStoreType::HUAWEIAppGallery: return &platforms.appGallery;
  }
  SystemLogError("No case found for storeType[{}]", Engine::EnumName(storeType));
  return nullptr;
}

std::string LibraryGame::GetBundleId() const {
  const auto* store = GetStoreInfo();
  return store ? store->bundleId : "";
}

std::string LibraryGame::GetStoreUrl() const {
  const auto* store = GetStoreInfo();
  return store ? store->storeUrl : "";
}

bool LibraryGame::IsComingSoon() const {
  const auto* store = GetStoreInfo();
  return store && store->isComingSoon;
}

// A missing record, an empty id and a text that does not parse are each logged and give
// `NO_STORE_ID`, which is -1.
int64_t LibraryGame::GetStoreID() const {
  const auto* store = GetStoreInfo();
  if (!store || store->storeId.empty()) {
    Engine::Log::Error("storeIdString is null or empty!");
    return NO_STORE_ID;
  }
  const auto storeId = Utils::ParseNumber<int64_t>(store->storeId);
  if (!storeId) Engine::Log::Error("Failed to parst to int! storeIdString[{}]", store->storeId);
  return storeId.value_or(NO_STORE_ID);
}

std::string LibraryGame::GetScrollItemTextureUrl(AppearanceType appearanceType) const {
  using enum AppearanceType;
  const std::string typeName = Engine::EnumName(appearanceType);
  // This leans on the order of the enum, from 0 to 5. A value of 6 is logged and gives an empty
  // address, so a kind added after `NumberedBig` needs a new upper bound.
  if (appearanceType < Regular || appearanceType > NumberedBig) {
    SystemLogError("No case found for appearanceType[{}] gameId[{}]", typeName, id);
    return "";
  }
  // The numbered kinds have no picture of their own and share the regular one.
  const std::string& url = appearanceType == Round || appearanceType == RoundBig ? roundUrl : regularUrl;
  if (url.empty()) SystemLogError("textureUrl is null or empty for appearanceType[{}] gameId[{}]", typeName, id);
  return url;
}

// Both ends of the id range are excluded, so 1000001 is a bundle and 1000000 is not. The native
// store is tried first, and the page address serves when that fails.
bool LibraryGame::OpenBundleAppStore() const {
  if (!IsGameBundle()) return false;
  if (NativeAppstore::TryOpen(*this)) return true;
  const std::string storeUrl = GetStoreUrl();
  if (storeUrl.empty()) SystemLogError("storeUrl is null or empty!");
  return !storeUrl.empty() && Device::Phone::Current().GetIntents().OpenUrl(storeUrl);
}

}  // namespace OrvikCore::Library
