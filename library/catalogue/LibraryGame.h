#pragma once

#include <string>

namespace OrvikCore::Library {

/// A game of the catalogue.
struct LibraryGame {
  /// Its records in the stores.
  struct Platforms {
    struct StoreInfo {
      /// The app's package name in that store.
      std::string bundleId;
      bool isComingSoon = false;
      std::string storeUrl;
      std::string storeId;
    };

    struct IOSInfo : StoreInfo {
      /// Without "://". A launch on Android uses it too.
      std::string urlScheme;
      std::string itunesLink;
    };

    struct AppGalleryInfo : StoreInfo {};

    IOSInfo ios;
    StoreInfo googlePlay, amazon;
    AppGalleryInfo appGallery;
  };

  int id = 0;
  Platforms platforms;
};

}  // namespace OrvikCore::Library
