#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace OrvikCore {

/// The identity of the app.
struct GameSettings final {
  enum class AndroidStoreType { GooglePlay = 1, AmazonAppStore = 2, HUAWEIAppGallery = 3 };

  void Describe(Engine::Fields& fields);

  std::string iconsPathRelativeToAssetsFolder;
  AndroidStoreType androidStore = AndroidStoreType::GooglePlay;
  /// The game's id in the catalogue.
  int gameId = 0;
  std::string schemeUrl;
  std::string productName;
  std::string companyName;
  std::string version;
  /// The build number. Cached server data of another build is dropped.
  int bundleVersionCode = 0;
  std::string androidIdentifier;
  std::string iosIdentifier;
  std::string huaweiStoreId;
};

}  // namespace OrvikCore
