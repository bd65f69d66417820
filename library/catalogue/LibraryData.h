#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/catalogue/LibraryGame.h"
#include "library/catalogue/LibraryStructure.h"
#include "library/common/TextTable.h"

namespace OrvikCore::Library {

/// The catalogue of the maker's games. A download can replace it in any frame, so whoever keeps a game copies it.
class LibraryData final {
 public:
  using LocalizationText = TextTable::Entry;

  struct ConversionPeriod {
    void Describe(Engine::Fields& fields);

    /// The name of a `UserActionType`.
    std::string type;
    int64_t period = 0;
  };

  static constexpr const char* FEATURED_GAME_INDEX_KEY = "OrvikCore_Library_LibraryData_FeaturedGameIndex";
  static constexpr const char* FEATURED_GAME_CHANGED_TIME_KEY = "OrvikCore_Library_LibraryData_FeaturedGameChangedTime";

  // Lookups. Of a repeated id or key the first counts.

  /// None, with an error line, for an unknown id.
  const LibraryGame* GetGame(int gameId) const;
  /// An unknown key gives the fall-back text or, without one, an error line and the key itself.
  std::string GetLocalizationText(const std::string& key, const std::optional<std::string>& fallBackText = {}) const;
  /// For how many seconds after a tap of that kind a start of the promoted game counts as its result.
  int64_t GetConversionPeriod(UserActionType conversionType) const;
  LibraryStructureBase* GetStructure(LibraryType libraryType);
  bool ShouldUseNativeAppstore() const { return regularStructure.gameWindow.openAppStoreInApp; }

  // Fitting it to this app and device, in Normalisation.cpp.

  /// Call it once this is the current catalogue. `ignoreTimers` starts the featured game's rotation afresh.
  void Init(bool ignoreTimers);
  /// Moves the rotation on when that is due. None, with an error line, when there is no candidate.
  const LibraryGame* GetFeaturedGame();
  void RefreshSectionsIfNeeded();
  bool ShouldRecalculateFeaturedGame() const;
  int64_t GetFeaturedGameRotationInterval() const;

  void Describe(Engine::Fields& fields);

  LibraryRegularStructure regularStructure;
  std::vector<LibraryGame> games;
  std::vector<LocalizationText> localizationTexts;
  std::string languageCode, countryCode;
  /// The version mark, by which the service knows whether it has anything newer.
  std::string dateModified;
  int cmsVersion = 0;
  int publishTimestamp = 0;
  std::vector<int> relatedGames, top10Games, top10GamesFallback;
  std::string countryLocalizedName;
  std::vector<ConversionPeriod> conversionPeriods;

 private:
  void RemoveRepeatedGames();
  void SyncCurrentGame();
  void RemoveGamesThatAreNotInThisPlatform();
  void BuildSections(bool refreshOnly, bool ignoreTimers);
  /// Gives the step, wrapped to the number of candidates.
  int64_t ChooseFeaturedGame(int64_t step, bool refreshOnly);
  void BuildRelatedGames(int64_t step);
  void BuildTop10();
  void FillSections(LibrarySection::Type type, std::vector<int> gameIds);

  std::optional<int> _featuredGameId;

  // Each is built at its first use.
  mutable std::optional<std::unordered_map<int, size_t>> _gameIndices;
  TextTable _texts;
  mutable std::optional<std::map<UserActionType, int64_t>> _periods;
};

}  // namespace OrvikCore::Library
