#pragma once

namespace BackgroundMaker {

/// Saved rooms hold these numbers.
enum class CategoryType {
  None = 0,
  CeilingObjects = 1,
  Character = 2,
  Floor = 3,
  Furniture = 4,
  Paint = 5,
  Plants = 6,
  SmallObjects = 7,
  WallObjects = 8,
  Pizza = 9,
  Christmas = 10,
};

inline constexpr CategoryType LAST_CATEGORY = CategoryType::Christmas;

/// Its cells drive a painting tool and place no item.
constexpr bool IsToolCategory(CategoryType type) { return type == CategoryType::Paint || type == CategoryType::Floor; }

namespace CategoryTypeExtensionMethods {

/// Its tab is revealed with a flourish, once.
constexpr bool IsNew(CategoryType categoryType) { return categoryType == CategoryType::Christmas; }

}  // namespace CategoryTypeExtensionMethods

}  // namespace BackgroundMaker
