/*
 * Keeps the badge record in the settings as one JSON string. A category's place in the first list
 * is also the place of its flag in the second, so the lists must match in length and hold no
 * category twice.
 */
#include "BackgroundMaker/catalogue/DisplayNewBadgeData.h"

#include <set>

#include "BackgroundMaker/BackgroundMakerConstants.h"
#include "engine/storage/Settings.h"

namespace BackgroundMaker {

using namespace Engine;

DisplayNewBadgeData DisplayNewBadgeData::Load() {
  DisplayNewBadgeData data;
  if (!FromJson(Settings::GetString(BackgroundMakerConstants::NEW_BADGE_DATA_KEY), data)) return {};
  const std::set<CategoryType> distinct(data.CategoryTypes.begin(), data.CategoryTypes.end());
  const bool isSound = distinct.size() == data.CategoryTypes.size() && distinct.size() == data.IsNew.size();
  // Three categories with two flags would let a lookup run past the flags, so such a record is
  // dropped whole.
  return isSound ? data : DisplayNewBadgeData{};
}

void DisplayNewBadgeData::Save() const {
  Settings::SetString(BackgroundMakerConstants::NEW_BADGE_DATA_KEY, ToJson(*this));
}

void DisplayNewBadgeData::CountShowing(CategoryType category) {
  if (const auto known = std::ranges::find(CategoryTypes, category); known != CategoryTypes.end()) {
    IsNew[known - CategoryTypes.begin()] = false;
  } else {
    CategoryTypes.push_back(category);
    // The first showing stores true and the second turns it to false.
    IsNew.push_back(true);
  }
}

bool DisplayNewBadgeData::AllowsBadges(CategoryType category) const {
  const auto known = std::ranges::find(CategoryTypes, category);
  return known == CategoryTypes.end() || IsNew[known - CategoryTypes.begin()];
}

}  // namespace BackgroundMaker
