/*
 * Pairs the layout's keys with its members and works out, on demand, which section types hold a
 * game and how the featured place is sorted.
 */
#include "library/catalogue/LibraryStructure.h"

namespace OrvikCore::Library {

const std::set<LibrarySection::Type>& LibraryStructureBase::GetGameSectionTypes(int gameId) const {
  // The first call for an id adds an empty set and fills it below; later calls return that set,
  // even if it is empty. References stay valid as other ids are added, because an `unordered_map`
  // does not move its elements.
  const auto [entry, isNew] = _gameSectionTypes.try_emplace(gameId);
  std::set<LibrarySection::Type>& types = entry->second;
  if (!isNew) return types;
  for (const LibrarySection& section : sections) {
    const LibrarySection::Type type = section.GetSectionType();
    // Two `New` sections with the game add one entry, since this is a set.
    if (type != LibrarySection::Type::None && section.ContainsGame(gameId)) types.insert(type);
  }
  return types;
}

void LibraryStructureBase::Describe(Engine::Fields& fields) {
  fields("libraryType", libraryType);
  fields("sections", sections);
}

const std::vector<SortType>& LibraryRegularStructure::Featured::GetSortTypes() const {
  if (!_sortTypes) _sortTypes = LibraryUtils::ParseSortTypes(sortBy);
  return *_sortTypes;
}

void LibraryRegularStructure::Featured::Describe(Engine::Fields& fields) {
  fields("games", games);
  fields("buttonTextKey", buttonTextKey);
  fields("sortBy", sortBy);
  fields("rotationInterval", rotationInterval);
}

void LibraryRegularStructure::GameBundleWindow::Describe(Engine::Fields& fields) {
  fields("buttonTextKey", buttonTextKey);
  fields("buttonPlayTextKey", buttonPlayTextKey);
}

void LibraryRegularStructure::GameWindow::Describe(Engine::Fields& fields) {
  GameBundleWindow::Describe(fields);
  fields("openAppStoreInApp", openAppStoreInApp);
}

void LibraryRegularStructure::Describe(Engine::Fields& fields) {
  LibraryStructureBase::Describe(fields);
  fields("featured", featured);
  fields("gameWindow", gameWindow);
  fields("gameBundleWindow", gameBundleWindow);
}

}  // namespace OrvikCore::Library
