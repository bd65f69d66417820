#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "library/catalogue/LibraryGame.h"
#include "library/catalogue/LibraryUtils.h"

namespace OrvikCore::Library {

/// One row of tiles in the library scene.
class LibrarySection final {
 public:
  /// The games of `Top10` and `RelatedGames` sections are chosen on the device.
  enum class Type { None = 0, Top10 = 1, New = 2, RelatedGames = 3 };

  LibraryGame::AppearanceType GetGamesAppearanceType() const;
  Type GetSectionType() const;
  const std::vector<SortType>& GetSortTypes() const;

  const std::vector<int>& Games() const { return _games; }
  void SetGames(std::vector<int> games);
  bool ContainsGame(int gameId) const;

  void Describe(Engine::Fields& fields);

  int id = 0;
  std::string titleTextKey;
  std::string iconUrl;

 private:
  std::string _template, _type;
  std::vector<std::string> _sortBy;
  std::vector<int> _games;

  // Each is worked out at its first use.
  mutable std::optional<LibraryGame::AppearanceType> _appearanceType;
  mutable std::optional<Type> _sectionType;
  mutable std::optional<std::vector<SortType>> _sortTypes;
  mutable std::optional<std::unordered_set<int>> _gameIds;
};

}  // namespace OrvikCore::Library
