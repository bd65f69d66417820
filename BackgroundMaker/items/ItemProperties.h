#pragma once

#include <string>

#include "BackgroundMaker/catalogue/CategoryType.h"
#include "BackgroundMaker/catalogue/ItemModel.h"
#include "engine/render/Renderers.h"

namespace BackgroundMaker {

class BackgroundMakerItem;

/// What follows from a placed item's catalogue entry, worked out once.
struct ItemProperties {
  ItemProperties() = default;
  /// The limits are multiples of `initialScale`.
  ItemProperties(Engine::SpriteRenderer* spriteRenderer, WorldCore::ItemModelPtr item,
                 BackgroundMaker::CategoryType categoryType, float initialScale);

  Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
  WorldCore::SpecificBehaviourType SpecificBehaviourType = WorldCore::SpecificBehaviourType::None;
  std::string SortingLayerName;
  /// How far the handles and the buttons keep from the picture.
  Engine::Vec2 HandlesPadding{0.25f};
  float ButtonsPadding = 0.5f;
  float BottomScaleLimit = 0.5f;
  float TopScaleLimit = 1.5f;
  /// Half the picture's size at scale 1.
  Engine::Vec2 SpriteHalfVector{0};
  BackgroundMaker::CategoryType CategoryType = BackgroundMaker::CategoryType::None;
  WorldCore::ItemModelPtr Item;

  int ID = 0;
  /// The item that this one sits on.
  Engine::Ref<BackgroundMakerItem> LargeItem;
};

}  // namespace BackgroundMaker
