/*
 * Binds the shared rotation logic to bundles: it supplies the field names, the list and the kept
 * choice, while filtering and rotation come from the base class.
 */
#pragma once

#include "library/creative/data/RotatingData.h"

namespace OrvikCore::Creative::Serializable {

/// Promotes one bundle of games out of several.
class BundleCrossPromotionData final : public RotatingData {
 public:
  struct GameBundle : Candidate {
    void Describe(Engine::Fields& fields) {
      fields("bundleId", id);
      fields("assets", assets);
    }
  };

  // Stored in the settings under these names, so renaming one loses the place in the rotation.
  struct State : Rotation {
    void Describe(Engine::Fields& fields) {
      fields("lastBundleIndex", index);
      fields("lastBundleSetTime", setTime);
    }
  };

  const GameBundle* GetGameBundleToShow();

  const Candidate* GetCandidateToShow() override { return GetGameBundleToShow(); }
  std::vector<Assets> GetAllAssets() const override { return AssetsOf(bundles); }
  const char* CandidateName() const override { return "gameBundle"; }
  void Describe(Engine::Fields& fields) override;

  List<GameBundle> bundles;

 private:
  // A copy of the entry. The pointers given out refer to it and not to the list.
  std::optional<GameBundle> _gameBundleToShow;
};

}  // namespace OrvikCore::Creative::Serializable
