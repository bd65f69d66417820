/*
 * Turns a section's texts into typed values at first use and keeps them for later calls.
 */
#include "library/catalogue/LibrarySection.h"

#include "framework/utils/Enums.h"

namespace OrvikCore::Library {

LibraryGame::AppearanceType LibrarySection::GetGamesAppearanceType() const {
  // `Regular` is handed over as the value for a text that names no kind of tile.
  if (!_appearanceType) _appearanceType = Utils::GetEnumFromString(_template, LibraryGame::AppearanceType::Regular);
  return *_appearanceType;
}

LibrarySection::Type LibrarySection::GetSectionType() const {
  if (!_sectionType) _sectionType = Utils::GetEnumFromString(_type, Type::None);
  return *_sectionType;
}

const std::vector<SortType>& LibrarySection::GetSortTypes() const {
  if (!_sortTypes) _sortTypes = LibraryUtils::ParseSortTypes(_sortBy);
  return *_sortTypes;
}

void LibrarySection::SetGames(std::vector<int> games) {
  _games = std::move(games);
  // The id set mirrors `_games`, so it is dropped here. Otherwise `ContainsGame` would go on
  // answering for the old list.
  _gameIds.reset();
}

bool LibrarySection::ContainsGame(int gameId) const {
  // Built once per list, after which each lookup avoids a walk through the games.
  if (!_gameIds) _gameIds.emplace(_games.begin(), _games.end());
  return _gameIds->contains(gameId);
}

void LibrarySection::Describe(Engine::Fields& fields) {
  fields("template", _template);
  fields("type", _type);
  fields("sortBy", _sortBy);
  fields("id", id);
  fields("titleTextKey", titleTextKey);
  fields("iconUrl", iconUrl);
  fields("games", _games);
}

}  // namespace OrvikCore::Library
