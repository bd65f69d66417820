#pragma once

#include <string>
#include <vector>

#include "BackgroundMaker/BackgroundMakerConstants.h"
#include "BackgroundMaker/catalogue/CategoryType.h"
#include "engine/core/Fields.h"

namespace BackgroundMaker {

/// A placed item as it is stored.
struct ItemData {
  /// Relative to the picture of the item that it sits on, if any.
  Engine::Vec3 SpriteRendererLocalScale{1};
  /// In the world.
  Engine::Vec3 Position{0};
  bool IsFlipped = false;
  int SortingOrder = 0;
  int LargeItemID = BackgroundMakerConstants::NO_ID;
  int ID = 0;
  int ItemModelID = BackgroundMakerConstants::NO_ID;
  BackgroundMaker::CategoryType CategoryType = BackgroundMaker::CategoryType::None;

  void Describe(Engine::Fields& fields);
};

struct ItemDataList {
  std::vector<ItemData> ItemDatas;

  /// Keeps every record that can be read, and logs what cannot.
  static ItemDataList Parse(const std::string& text);

  void Describe(Engine::Fields& fields) { fields("ItemDatas", ItemDatas); }
};

}  // namespace BackgroundMaker
