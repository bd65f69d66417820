/*
 * Chooses which games of a record get cards. GetGamesToShow keeps the choice, so the covers
 * downloaded and the cards made later agree. When fewer cards than games are wanted, GetDueState
 * gives a window of indexes that is kept in the settings under the record's id and moves on once
 * rotationInterval seconds have passed.
 */
#include "library/end_session/data/CrossPromotionData.h"

#include "engine/storage/Settings.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Records.h"
#include "library/common/Elapsed.h"

namespace OrvikCore::EndSession::Serializable {

void CrossPromotionData::Game::Describe(Engine::Fields& fields) {
  fields("localId", localId);
  fields("gameId", gameId);
  fields("assets", assets);
}

void CrossPromotionData::State::Describe(Engine::Fields& fields) {
  fields("lastGamesIndexes", lastGamesIndexes);
  fields("lastGameSetTime", lastGameSetTime);
}

void CrossPromotionData::Describe(Engine::Fields& fields) {
  CardsDataSimpleBase::Describe(fields);
  fields("games", games);
  fields("rotationInterval", rotationInterval);
  fields("numOfCards", numOfCards);
}

const CrossPromotionData::Games& CrossPromotionData::GetGamesToShow() {
  if (!_gamesToShow) _gamesToShow = ChooseGames();
  return *_gamesToShow;
}

CrossPromotionData::Games CrossPromotionData::ChooseGames() const {
  const int count = static_cast<int>(games.size());
  if (games.empty()) {
    Utils::SystemLogError("games == null || games.Length == 0");
    return {};
  }
  if (numOfCards < 0 || numOfCards > count) {
    Utils::SystemLogError("numOfCards > games.Length! numOfCards[{}] games.Length[{}]", numOfCards, count);
    return {};
  }
  if (numOfCards == 0) return {};
  // With every game shown there is no window to rotate, so no state is read or written.
  if (numOfCards == count) return games;

  const State state = GetDueState();
  // Writing back an unexpired state keeps its old time, so looking does not prolong the window.
  Engine::Settings::SetString(GetSettingStoreKey(), Engine::ToJson(state));
  Games shown;
  // Stored indexes may come from another list: of 5 games, 7 gives 2, and a negative one gives 0.
  for (const int index : state.lastGamesIndexes) shown.push_back(games[std::max(index % count, 0)]);
  return shown;
}

CrossPromotionData::State CrossPromotionData::GetDueState() const {
  State stored;
  Utils::TryLoadSerializableClassFromSettingStore(GetSettingStoreKey(), stored);
  // The key outlives a change of the card, so a state for another number of games counts as none.
  const bool fits = std::ssize(stored.lastGamesIndexes) == numOfCards;
  if (fits && SecondsSince(stored.lastGameSetTime) < static_cast<double>(rotationInterval)) return stored;

  // Goes on after the last index shown: of 5 games with 2 cards, {3, 4} is followed by {0, 1}. The
  // 64-bit sum cannot overflow for the largest stored int. There is a last entry to read, as
  // ChooseGames comes here only with numOfCards above 0.
  const size_t first = fits ? static_cast<size_t>(std::max(stored.lastGamesIndexes.back(), -1) + int64_t{1}) : 0;
  State next{.lastGameSetTime = Engine::Time::UtcSeconds()};
  for (int i = 0; i < numOfCards; ++i) next.lastGamesIndexes.push_back(static_cast<int>((first + i) % games.size()));
  return next;
}

const CrossPromotionData::Game* CrossPromotionData::FindGame(int localId) const {
  for (const auto& game : games) {
    if (game && game->localId == localId) return &*game;
  }
  return nullptr;
}

std::string CrossPromotionData::GetSettingStoreKey() const {
  return fmt::format("OrvikCore_EndSession_CrossPromotion_Status_{}", id);
}

}  // namespace OrvikCore::EndSession::Serializable
