#pragma once

namespace OrvikCore::Creative {

/// Travels by name in replies, and by number in the tracking file that the maker's apps share.
enum class CreativeType {
  None = 0,
  CrossPromotion = 1,
  PlayNext = 2,
  RateUs = 3,
  LibraryScene = 6,
  BundleCrossPromotion = 8,
  CustomUrl = 9,
};

}  // namespace OrvikCore::Creative
