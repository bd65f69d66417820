/*
 * Shows the numbered sauce picture from the chosen character's folder, so index 3 loads
 * "pot-suace-03", and resizes the image to fit it.
 */
#include "game/ingredients/PotTopView.h"

#include "game/state/GameData.h"

void PotTopView::Describe(Engine::Fields& fields) {
  Ingredient::Describe(fields);
  fields("souceImage", souceImage);
  fields.Operation("SetSouceFrame", this, &PotTopView::SetSouceFrame);
}

void PotTopView::SetSouceFrame(int index) {
  souceImage->SetSprite(
      Engine::Sprite::Load(fmt::format("Themes/{}/Prep 04/pot-suace-{:02}", GameData::CharacterIndex, index)));
  souceImage->SetNativeSize();
}
