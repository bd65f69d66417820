#pragma once

#include <optional>
#include <vector>

#include "library/end_session/data/CardsData.h"

namespace OrvikCore::EndSession::Serializable {

/// Cards for some of a list of games. The window of those shown moves on as time passes.
class CrossPromotionData final : public CardsDataSimpleBase {
 public:
  struct Game {
    struct Assets {
      void Describe(Engine::Fields& fields) { fields("snapshotCardCoverPhoto", snapshotCardCoverPhoto); }

      std::string snapshotCardCoverPhoto;
    };

    void Describe(Engine::Fields& fields);

    /// The game's id within this record, by which cards and their events name it.
    int localId = 0;
    int gameId = 0;
    Assets assets;
  };
  /// A reply's list can have holes.
  using Games = std::vector<std::optional<Game>>;

  struct State {
    void Describe(Engine::Fields& fields);

    std::vector<int> lastGamesIndexes;
    int64_t lastGameSetTime = 0;
  };

  /// Chosen once for the record. Empty, with an error line, when its games and its count do not agree.
  const Games& GetGamesToShow();
  /// The first with that id, or none.
  const Game* FindGame(int localId) const;
  std::string GetSettingStoreKey() const;

  void Describe(Engine::Fields& fields) override;

  Games games;
  int64_t rotationInterval = 0;
  int numOfCards = 0;

 private:
  Games ChooseGames() const;
  State GetDueState() const;

  std::optional<Games> _gamesToShow;
};

}  // namespace OrvikCore::EndSession::Serializable
