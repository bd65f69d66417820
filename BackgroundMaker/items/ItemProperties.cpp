/*
 * Derives an item's sorting layer, half size, paddings and scale limits from its catalogue entry,
 * category and initial scale.
 */
#include "BackgroundMaker/items/ItemProperties.h"

namespace BackgroundMaker {

using namespace Engine;

ItemProperties::ItemProperties(Engine::SpriteRenderer* spriteRenderer, WorldCore::ItemModelPtr item,
                               BackgroundMaker::CategoryType categoryType, float initialScale)
    : SpriteRenderer(spriteRenderer),
      SpecificBehaviourType(item->SpecificBehaviourType),
      SortingLayerName(SpecificBehaviourType == WorldCore::SpecificBehaviourType::Back ? "BackItems" : "FrontItems"),
      SpriteHalfVector(spriteRenderer->LocalBounds().Size() / 2.f),
      CategoryType(categoryType),
      Item(std::move(item)) {
  // Small is tested first, so a small character gets the small limits.
  if (SpecificBehaviourType == WorldCore::SpecificBehaviourType::Small) {
    HandlesPadding = Vec2(0.8f);
    ButtonsPadding = 1;
    BottomScaleLimit = 1;
    TopScaleLimit = 2;
  } else if (categoryType == BackgroundMaker::CategoryType::Character) {
    BottomScaleLimit = 0.8f;
    TopScaleLimit = 1.3f;
  }
  // With an initial scale of 0.5, a small item may go from 0.5 to 1, and a character from 0.4 to
  // 0.65.
  BottomScaleLimit *= initialScale;
  TopScaleLimit *= initialScale;
}

}  // namespace BackgroundMaker
