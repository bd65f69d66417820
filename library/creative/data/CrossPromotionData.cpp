/*
 * Chooses the game to promote: filter by installation, take out the featured game, sort if asked,
 * then rotate. Sorting has to come before the rotation, because the stored index is a position in
 * the sorted list.
 */
#include "library/creative/data/CrossPromotionData.h"

#include "library/catalogue/LibraryDataManager.h"

namespace OrvikCore::Creative::Serializable {

using Library::LibraryDataManager;

void CrossPromotionData::Describe(Engine::Fields& fields) {
  RotatingData::Describe(fields);
  fields("games", games);
  fields("badgeUrl", badgeUrl);
  fields("orderBy", orderBy);
}

const CrossPromotionData::Game* CrossPromotionData::GetGameToShow() {
  if (_gameToShow) return &*_gameToShow;

  LibraryDataManager& library = *LibraryDataManager::Instance;
  if (!ApplyFilter(games, "games", [&library](int gameId) { return library.IsGameInstalled(gameId); })) return nullptr;
  if (const Library::LibraryGame* featured = library.CurrentData().GetFeaturedGame()) {
    std::erase_if(games, [featured](const auto& game) { return game && game->id == featured->id; });
  }
  // Removing the featured game can empty the list, and Advance would then divide by zero.
  if (games.empty()) return nullptr;
  if (orderBy == "Downloads") OrderByTopTen();

  _gameToShow = Rotate<State>(games, "CrossPromotion");
  return _gameToShow ? &*_gameToShow : nullptr;
}

void CrossPromotionData::OrderByTopTen() {
  const std::vector<int>& topTen = LibraryDataManager::Instance->CurrentData().top10Games;
  // With a top ten of 7, 3, 9, the games 3, 5, 7 get the keys 1, -1, 0 and end up as 5, 7, 3.
  // Holes also get -1, and equal keys keep the reply's order.
  std::ranges::stable_sort(games, {}, [&topTen](const std::optional<Game>& game) {
    const auto place = game ? std::ranges::find(topTen, game->id) : topTen.end();
    return place == topTen.end() ? -1 : place - topTen.begin();
  });
}

}  // namespace OrvikCore::Creative::Serializable
