/*
 * Lists the parts of the app's identity for the engine's field visitor. As each key is its own
 * text, a member can be renamed while its key stays the same.
 */
#include "shell/settings/GameSettings.h"

namespace OrvikCore {

void GameSettings::Describe(Engine::Fields& fields) {
  fields("iconsPathRelativeToAssetsFolder", iconsPathRelativeToAssetsFolder);
  fields("androidStore", androidStore);
  fields("gameId", gameId);
  fields("schemeUrl", schemeUrl);
  fields("productName", productName);
  fields("companyName", companyName);
  fields("version", version);
  fields("bundleVersionCode", bundleVersionCode);
  fields("androidIdentifier", androidIdentifier);
  fields("iosIdentifier", iosIdentifier);
  fields("huaweiStoreId", huaweiStoreId);
}

}  // namespace OrvikCore
