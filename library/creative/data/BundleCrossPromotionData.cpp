/*
 * Chooses the bundle to promote by filtering the list on what is installed and then rotating
 * through the rest.
 */
#include "library/creative/data/BundleCrossPromotionData.h"

#include "library/catalogue/LibraryDataManager.h"

namespace OrvikCore::Creative::Serializable {

void BundleCrossPromotionData::Describe(Engine::Fields& fields) {
  RotatingData::Describe(fields);
  fields("bundles", bundles);
}

// The choice is kept, so later calls neither filter nor move the rotation. If the due entry is a
// hole, nothing is kept and the next call tries again.
const BundleCrossPromotionData::GameBundle* BundleCrossPromotionData::GetGameBundleToShow() {
  const auto isInstalled = [](int id) { return Library::LibraryDataManager::Instance->IsGameBundleInstalled(id); };
  if (!_gameBundleToShow && ApplyFilter(bundles, "bundles", isInstalled)) {
    _gameBundleToShow = Rotate<State>(bundles, "BundleCrossPromotion");
  }
  return _gameBundleToShow ? &*_gameBundleToShow : nullptr;
}

}  // namespace OrvikCore::Creative::Serializable
