#pragma once

#include <string>
#include <vector>

namespace OrvikCore::Library {

enum class SortType {
  None = 0,
  Random = 1,
  Installed = 2,
  Uninstalled = 3,
  InstalledRandom = 4,
  UninstalledRandom = 5
};

namespace LibraryUtils {

/// A stable sort in which each sort type only decides the ties of those before it.
std::vector<int> SortGameIds(const std::vector<int>& gameIds, const std::vector<SortType>& sortByTypes);
/// Drops `None` and what names no sort type.
std::vector<SortType> ParseSortTypes(const std::vector<std::string>& stringSortTypes);
bool IsGameInstalled(int gameId);

}  // namespace LibraryUtils

}  // namespace OrvikCore::Library
