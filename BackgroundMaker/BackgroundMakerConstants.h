#pragma once

namespace BackgroundMaker {

namespace BackgroundMakerConstants {

inline constexpr int BACKGROUND_DATA_VERSION = 1;
/// Stands in a saved record where there is no item or no look to name.
inline constexpr int NO_ID = -1;

// Stored settings. Players' devices hold them under these spellings.
inline constexpr const char* BACKGROUND_DATA_KEY = "BackgroundMakerBackgroundData";
inline constexpr const char* ITEMS_DATA_KEY = "BackgroundMakerItemsData";
inline constexpr const char* NEXT_ITEM_ID_KEY = "BackgroundMakerParentID";
inline constexpr const char* NEW_BADGE_DATA_KEY = "DisplayNewBagdeDataKey";
inline constexpr const char* CATEGORY_REVEALED_KEY_PREFIX = "CategorySpecificFUTAKey";

}  // namespace BackgroundMakerConstants

}  // namespace BackgroundMaker
