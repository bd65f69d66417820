#pragma once

#include <set>
#include <unordered_map>

#include "cloud/analytics/LibraryTypes.h"
#include "library/catalogue/LibrarySection.h"

namespace OrvikCore::Library {

/// The layout of one kind of library.
class LibraryStructureBase {
 public:
  /// The types, other than `None`, of the sections that hold the game.
  const std::set<LibrarySection::Type>& GetGameSectionTypes(int gameId) const;

  void Describe(Engine::Fields& fields);

  LibraryType libraryType{};
  std::vector<LibrarySection> sections;

 protected:
  LibraryStructureBase() = default;

 private:
  mutable std::unordered_map<int, std::set<LibrarySection::Type>> _gameSectionTypes;
};

class LibraryRegularStructure final : public LibraryStructureBase {
 public:
  /// The large place at the top, which its candidates take in turn.
  class Featured final {
   public:
    const std::vector<SortType>& GetSortTypes() const;
    void Describe(Engine::Fields& fields);

    std::vector<int> games;
    std::string buttonTextKey;
    std::vector<std::string> sortBy;
    /// Seconds.
    int64_t rotationInterval = 0;

   private:
    mutable std::optional<std::vector<SortType>> _sortTypes;
  };

  struct GameBundleWindow {
    void Describe(Engine::Fields& fields);

    /// The button's texts for what is not installed and for what is.
    std::string buttonTextKey, buttonPlayTextKey;
  };

  struct GameWindow : GameBundleWindow {
    void Describe(Engine::Fields& fields);

    /// Store pages open in a sheet over the app, where the platform has one.
    bool openAppStoreInApp = false;
  };

  void Describe(Engine::Fields& fields);

  Featured featured;
  GameWindow gameWindow;
  GameBundleWindow gameBundleWindow;
};

}  // namespace OrvikCore::Library
