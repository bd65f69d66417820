#pragma once

#include "library/creative/data/RotatingData.h"

namespace OrvikCore::Creative::Serializable {

/// Promotes one game out of several, never the one that the library features at the time.
class CrossPromotionData final : public RotatingData {
 public:
  struct Game : Candidate {
    void Describe(Engine::Fields& fields) {
      fields("gameId", id);
      fields("assets", assets);
    }
  };

  struct State : Rotation {
    void Describe(Engine::Fields& fields) {
      fields("lastGameIndex", index);
      fields("lastGameSetTime", setTime);
    }
  };

  const Game* GetGameToShow();

  const Candidate* GetCandidateToShow() override { return GetGameToShow(); }
  std::vector<Assets> GetAllAssets() const override { return AssetsOf(games); }
  const char* CandidateName() const override { return "game"; }
  void Describe(Engine::Fields& fields) override;

  List<Game> games;
  std::string badgeUrl;
  /// "Downloads" follows the catalogue's top ten, after the games that are not in it.
  std::string orderBy;

 private:
  void OrderByTopTen();

  std::optional<Game> _gameToShow;
};

}  // namespace OrvikCore::Creative::Serializable
