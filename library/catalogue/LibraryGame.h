#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace OrvikCore::Library {

/// What a game trains.
enum class GameSkillType {
  GrossMotor = 1,
  FineMotor = 2,
  Coordination = 3,
  Exploring = 4,
  Visual = 5,
  Creativity = 6,
  Imagination = 7,
  Emotion = 8,
  ProblemSolving = 9,
};

/// A game of the catalogue, or a bundle of games.
struct LibraryGame {
  /// The kind of tile that shows it.
  enum class AppearanceType { Regular = 0, Round = 1, Numbered = 2, RegularBig = 3, RoundBig = 4, NumberedBig = 5 };

  struct IdStart {
    static constexpr int TYPE_RANGE = 1000000;
    static constexpr int GAME = 0;
    static constexpr int GAME_BUNDLE = GAME + TYPE_RANGE;
  };

  /// Its records in the stores.
  struct Platforms {
    struct StoreInfo {
      void Describe(Engine::Fields& fields);

      /// The app's package name in that store.
      std::string bundleId;
      bool isComingSoon = false;
      std::string storeUrl;
      std::string storeId;
    };

    struct IOSInfo : StoreInfo {
      void Describe(Engine::Fields& fields);

      /// Without "://". A launch on Android uses it too.
      std::string urlScheme;
      std::string itunesLink;
    };

    struct AppGalleryInfo : StoreInfo {};

    void Describe(Engine::Fields& fields);

    IOSInfo ios;
    StoreInfo googlePlay, amazon;
    AppGalleryInfo appGallery;
  };

  static constexpr int64_t NO_STORE_ID = -1;

  static constexpr bool IsGameBundle(int gameId) {
    return gameId > IdStart::GAME_BUNDLE && gameId < IdStart::GAME_BUNDLE + IdStart::TYPE_RANGE;
  }
  bool IsGameBundle() const { return IsGameBundle(id); }

  /// The record in the store that this build is made for; none for an unknown store.
  const Platforms::StoreInfo* GetStoreInfo() const;
  std::string GetBundleId() const;
  std::string GetStoreUrl() const;
  bool IsComingSoon() const;
  int64_t GetStoreID() const;

  std::string GetScrollItemTextureUrl(AppearanceType appearanceType) const;

  /// Opens a bundle's store page, with no gate. True when a page was opened.
  bool OpenBundleAppStore() const;

  void Describe(Engine::Fields& fields);

  int id = 0;
  std::string displayNameKey;
  std::string coverPhotoUrl, roundUrl, regularUrl, iconUrl, videoUrl;
  std::vector<GameSkillType> skills;
  bool isEditorChoice = false;
  bool isNew = false;
  /// The members of a bundle.
  std::vector<int> games;
  Platforms platforms;
};

namespace LibraryGameAppearanceTypeExtensionMethods {

constexpr bool IsNumbered(LibraryGame::AppearanceType appearanceType) {
  return appearanceType == LibraryGame::AppearanceType::Numbered ||
         appearanceType == LibraryGame::AppearanceType::NumberedBig;
}

}  // namespace LibraryGameAppearanceTypeExtensionMethods

}  // namespace OrvikCore::Library
