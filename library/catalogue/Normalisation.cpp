/*
 * Makes a loaded catalogue fit this device and fills the sections whose games are computed. `Init`
 * cleans the lists first and then builds the sections; later refreshes repeat part of the building
 * when the rotation interval has run out. A step and a time kept in the settings carry the
 * featured rotation from one run to the next. The settings and catalogue managers must exist
 * before this runs.
 */
#include <algorithm>
#include <unordered_set>

#include "engine/storage/Settings.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "framework/utils/SettingStore.h"
#include "library/catalogue/LibraryData.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/common/Elapsed.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::Library {
namespace {

using Engine::Settings;

constexpr int64_t DEFAULT_ROTATION_INTERVAL = 1800;
// One below the first position, so that adding 1 for a due change gives 0.
constexpr int NO_STEP = -1;
constexpr int NO_GAME = 0;
constexpr size_t COMPUTED_SECTION_SIZE = 10;
/// Without a candidate of its own, the featured place goes round this many of the related games.
constexpr int RELATED_GAMES_IN_ROTATION = 5;

const GameSettings& MainSettings() { return SettingsManager::Instance->MainSettings(); }

void RemoveFirst(std::vector<int>& ids, int id) {
  if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

// Taking the smaller size keeps `resize` from padding a short list with zeros.
void KeepFirst(std::vector<int>& ids, size_t count) { ids.resize(std::min(ids.size(), count)); }

void SetOwnStoreIdentity(LibraryGame::Platforms& platforms) {
  const GameSettings& settings = MainSettings();
  if (Utils::IsIOS()) {
    platforms.ios.bundleId = settings.iosIdentifier;
    platforms.ios.urlScheme = settings.schemeUrl.substr(0, settings.schemeUrl.find("://"));
    return;
  }
  switch (settings.androidStore) {
    case GameSettings::AndroidStoreType::GooglePlay: platforms.googlePlay.bundleId = settings.androidIdentifier; break;
    case GameSettings::AndroidStoreType::AmazonAppStore: platforms.amazon.bundleId = settings.androidIdentifier; break;
    case GameSettings::AndroidStoreType::HUAWEIAppGallery:
      platforms.appGallery.bundleId = settings.androidIdentifier;
      platforms.appGallery.storeId = settings.huaweiStoreId;
      break;
    default: Utils::SystemLogError("No case found for appstore[{}]", Engine::EnumName(settings.androidStore));
  }
}

}  // namespace

// The order matters. The running game gets its package name before games without one are removed,
// and the sections are built last, from lists already rid of removed ids.
void LibraryData::Init(bool ignoreTimers) {
  RemoveRepeatedGames();
  SyncCurrentGame();
  RemoveGamesThatAreNotInThisPlatform();
  BuildSections(/*refreshOnly=*/false, ignoreTimers);
}

// Or a later entry that is not sold here would take the id out of every list.
void LibraryData::RemoveRepeatedGames() {
  std::unordered_set<int> seen;
  std::erase_if(games, [&seen](const LibraryGame& game) { return !seen.insert(game.id).second; });
}

void LibraryData::SyncCurrentGame() {
  const int gameId = MainSettings().gameId;
  auto game = std::ranges::find(games, gameId, &LibraryGame::id);
  // A catalogue without the running game gets a bare entry for it. `insert` may move the elements,
  // so its returned iterator is the one to use.
  if (game == games.end()) game = games.insert(game, {.id = gameId});
  SetOwnStoreIdentity(game->platforms);
}

void LibraryData::RemoveGamesThatAreNotInThisPlatform() {
  if (!Utils::IsAndroid()) return;
  std::unordered_set<int> removed;
  std::erase_if(games, [&removed](const LibraryGame& game) {
    // On Android, bundles go, and so do games with no package name for this store.
    const bool isUnavailable = game.IsGameBundle() || game.GetBundleId().empty();
    if (isUnavailable) removed.insert(game.id);
    return isUnavailable;
  });
  if (removed.empty()) return;

  const auto available = [&removed](std::vector<int> ids) {
    std::erase_if(ids, [&removed](int id) { return removed.contains(id); });
    return ids;
  };
  for (auto* ids : {&regularStructure.featured.games, &relatedGames, &top10Games, &top10GamesFallback}) {
    *ids = available(*ids);
  }
  // `SetGames` also drops the section's id lookup, which changing the list in place would not do.
  for (LibrarySection& section : regularStructure.sections) section.SetGames(available(section.Games()));
}

void LibraryData::BuildSections(bool refreshOnly, bool ignoreTimers) {
  const int64_t storedStep = ignoreTimers ? NO_STEP : Settings::GetInt(FEATURED_GAME_INDEX_KEY, NO_STEP);
  // When it is not due, the stored step is used again, so the rotation does not advance.
  const bool isDue = ignoreTimers || ShouldRecalculateFeaturedGame();
  const int64_t step = ChooseFeaturedGame(storedStep + (isDue ? 1 : 0), refreshOnly);
  // Writing the time on each call would keep pushing the next change away.
  if (isDue) {
    Settings::SetInt(FEATURED_GAME_INDEX_KEY, static_cast<int>(step));
    Utils::SetLongSettingStore(FEATURED_GAME_CHANGED_TIME_KEY, Engine::Time::UtcSeconds());
  }
  BuildRelatedGames(step);
  // The top list depends neither on the step nor on what is installed, so a refresh leaves it
  // alone.
  if (!refreshOnly) BuildTop10();
}

int64_t LibraryData::ChooseFeaturedGame(int64_t step, bool refreshOnly) {
  _featuredGameId.reset();
  // With nothing stored and no change due, the step arrives as -1, which must not become an index.
  step = std::max<int64_t>(step, 0);
  std::vector<int>& candidates = regularStructure.featured.games;
  if (candidates.empty()) return step;
  // This shortens the catalogue's own list, so later refreshes start from what is left. If nothing
  // is left, the step goes back unwrapped and `BuildRelatedGames` picks instead.
  for (int installed : LibraryDataManager::Instance->GetInstalledGames()) RemoveFirst(candidates, installed);
  if (candidates.empty()) return step;

  // A refresh keeps the order of the first build. Sorting again could reshuffle a random order and
  // make the step point at an unrelated game.
  if (candidates.size() > 1 && !refreshOnly) {
    candidates = LibraryUtils::SortGameIds(candidates, regularStructure.featured.GetSortTypes());
  }
  // Step 3 with three candidates wraps to 0, and the wrapped value is what gets stored.
  step %= std::ssize(candidates);
  _featuredGameId = candidates[step];
  return step;
}

void LibraryData::BuildRelatedGames(int64_t step) {
  if (relatedGames.empty()) return;
  RemoveFirst(relatedGames, MainSettings().gameId);
  std::vector<int> related = LibraryUtils::SortGameIds(relatedGames, {SortType::Uninstalled});
  // One more is kept when the featured game is still to be taken from here: 11 less that one
  // leaves a full 10.
  KeepFirst(related, COMPUTED_SECTION_SIZE + (_featuredGameId ? 0 : 1));
  if (!_featuredGameId && !related.empty()) {
    // The remainders apply from left to right. Step 7 gives 2, the third game; with just two
    // related games that 2 becomes 0, the first.
    const auto chosen = related.begin() + step % RELATED_GAMES_IN_ROTATION % std::ssize(related);
    _featuredGameId = *chosen;
    related.erase(chosen);
  }
  FillSections(LibrarySection::Type::RelatedGames, related);
}

void LibraryData::BuildTop10() {
  // Nine games are not topped up: the fallback replaces the whole list, whatever its own length.
  if (top10Games.size() < COMPUTED_SECTION_SIZE) top10Games = top10GamesFallback;
  KeepFirst(top10Games, COMPUTED_SECTION_SIZE);
  FillSections(LibrarySection::Type::Top10, top10Games);
}

void LibraryData::FillSections(LibrarySection::Type type, std::vector<int> gameIds) {
  KeepFirst(gameIds, COMPUTED_SECTION_SIZE);
  for (LibrarySection& section : regularStructure.sections) {
    if (section.GetSectionType() == type) section.SetGames(gameIds);
  }
}

const LibraryGame* LibraryData::GetFeaturedGame() {
  RefreshSectionsIfNeeded();
  if (!_featuredGameId) {
    Utils::SystemLogError("Featured game was not assigned!");
    // The placeholder keeps the error from being logged on every call until the next build resets
    // it.
    _featuredGameId = NO_GAME;
  }
  return GetGame(*_featuredGameId);
}

void LibraryData::RefreshSectionsIfNeeded() {
  if (ShouldRecalculateFeaturedGame()) BuildSections(/*refreshOnly=*/true, /*ignoreTimers=*/false);
}

bool LibraryData::ShouldRecalculateFeaturedGame() const {
  const int64_t changedTime = Utils::GetLongSettingStore(FEATURED_GAME_CHANGED_TIME_KEY, 0);
  // The comparison is strict, so with an interval of 1800 the change is due after more than 1800
  // seconds.
  return SecondsSince(changedTime) > static_cast<double>(GetFeaturedGameRotationInterval());
}

int64_t LibraryData::GetFeaturedGameRotationInterval() const {
  const int64_t interval = regularStructure.featured.rotationInterval;
  return interval < 1 ? DEFAULT_ROTATION_INTERVAL : interval;
}

}  // namespace OrvikCore::Library
