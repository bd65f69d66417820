/*
 * Opens a game's store page over the app on iOS. TryOpen returns false when it has opened nothing,
 * which lets a caller take another way; true means that the request was made, not that the page
 * appeared. In the editor OpenAppInStore only logs.
 */
#include "library/store/NativeAppstore.h"

#include "framework/platform/IOSOrvikAPI.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "library/catalogue/LibraryDataManager.h"

namespace Utils = OrvikCore::Utils;
using OrvikCore::Library::LibraryDataManager;
using OrvikCore::Library::LibraryGame;

void NativeAppstore::OpenAppInStore(int64_t appID) {
  if (Utils::IsEditor()) return Utils::SystemLog("Called in Editor for appID[{}]", appID);
  if (Utils::IsIOS()) OrvikCore::IOSOrvikAPI::OpenAppInStore(appID);
}

bool NativeAppstore::TryOpen(const LibraryGame& game) {
  if (!Utils::IsIOS() || !LibraryDataManager::Instance->CurrentData().ShouldUseNativeAppstore()) return false;
  const int64_t storeId = game.GetStoreID();
  if (storeId == LibraryGame::NO_STORE_ID) return false;
  OpenAppInStore(storeId);
  return true;
}
