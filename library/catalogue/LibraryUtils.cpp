/*
 * Orders game ids by a list of sort types. Each pass gives every id an integer key through `KeyOf`
 * and sorts by it, and `SortGameIds` runs the passes in reverse. Installed states come from
 * `LibraryDataManager`, whose instance must exist by then.
 */
#include "library/catalogue/LibraryUtils.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Random.h"
#include "framework/utils/Enums.h"
#include "framework/utils/Logging.h"
#include "library/catalogue/LibraryDataManager.h"

namespace OrvikCore::Library::LibraryUtils {
namespace {

constexpr int LAST = std::numeric_limits<int>::max();

int RandomKey() { return Engine::Random::Range(0, LAST); }

/// Smaller keys come first. None for what is no sort type.
std::optional<int> KeyOf(int gameId, SortType sortType) {
  switch (sortType) {
    case SortType::Random: return RandomKey();
    case SortType::Installed: return IsGameInstalled(gameId) ? 0 : 1;
    case SortType::Uninstalled: return IsGameInstalled(gameId) ? 1 : 0;
    // Installed games are shuffled to the front. The others share the key `LAST`, so they keep the
    // order they had.
    case SortType::InstalledRandom: return IsGameInstalled(gameId) ? RandomKey() : LAST;
    case SortType::UninstalledRandom: return IsGameInstalled(gameId) ? LAST : RandomKey();
    default: return std::nullopt;
  }
}

struct KeyedId {
  int gameId;
  int key = 0;
};

void SortBy(SortType sortType, std::vector<KeyedId>& entries) {
  for (KeyedId& entry : entries) {
    const std::optional<int> key = KeyOf(entry.gameId, sortType);
    // The key fails for the first entry already, so the order is left as it was.
    if (!key) return Utils::SystemLogError("No case found for sortType[{}]", Engine::EnumName(sortType));
    entry.key = *key;
  }
  // Stability is what lets ties keep the order of the earlier pass.
  std::ranges::stable_sort(entries, {}, &KeyedId::key);
}

}  // namespace

// With ids 1, 2, 3 and only 2 installed, `Uninstalled` gives the keys 0, 1, 0 and the order 1, 3,
// 2. An empty list of sort types returns the ids unchanged.
std::vector<int> SortGameIds(const std::vector<int>& gameIds, const std::vector<SortType>& sortByTypes) {
  std::vector<KeyedId> entries;
  for (int gameId : gameIds) entries.push_back({gameId});
  // Stable passes from the weakest key to the strongest.
  std::for_each(sortByTypes.rbegin(), sortByTypes.rend(), [&](SortType sortType) { SortBy(sortType, entries); });

  std::vector<int> sorted;
  for (const KeyedId& entry : entries) sorted.push_back(entry.gameId);
  return sorted;
}

std::vector<SortType> ParseSortTypes(const std::vector<std::string>& stringSortTypes) {
  std::vector<SortType> sortTypes;
  for (const std::string& name : stringSortTypes) {
    const SortType sortType = Utils::GetEnumFromString(name, SortType::None);
    if (sortType != SortType::None) sortTypes.push_back(sortType);
  }
  return sortTypes;
}

bool IsGameInstalled(int gameId) { return LibraryDataManager::Instance->IsGameInstalled(gameId); }

}  // namespace OrvikCore::Library::LibraryUtils
