#pragma once

#include <vector>

#include "BackgroundMaker/catalogue/CategoryType.h"
#include "engine/core/Fields.h"

namespace BackgroundMaker {

/// The stored record of which categories may still show their "new" badges, as two parallel lists.
struct DisplayNewBadgeData {
  std::vector<CategoryType> CategoryTypes;
  std::vector<bool> IsNew;

  /// An empty record when none is stored or the stored one is damaged.
  static DisplayNewBadgeData Load();
  void Save() const;

  /// Badges show the first time that a category is laid out, and never again.
  void CountShowing(CategoryType category);
  bool AllowsBadges(CategoryType category) const;

  void Describe(Engine::Fields& fields) {
    fields("CategoryTypes", CategoryTypes);
    fields("IsNew", IsNew);
  }
};

}  // namespace BackgroundMaker
