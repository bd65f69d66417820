/*
 * Shows the stove as on or off; switch, lamp and flames all change in the one method Show, so that
 * a call cannot leave them in different states.
 */
#include "game/phase_two/sauce/CookingBase.h"

void CookingBase::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("cookingLightOn", cookingLightOn);
  fields("cookingLightOff", cookingLightOff);
  fields("cookingSwitchOn", cookingSwitchOn);
  fields("cookingSwitchOff", cookingSwitchOff);
  fields("lightImage", lightImage);
  fields("switchImage", switchImage);
  fields("flames", _flames);
}

void CookingBase::Show(bool isOn) {
  switchImage->SetSprite(isOn ? cookingSwitchOn : cookingSwitchOff);
  lightImage->SetSprite(isOn ? cookingLightOn : cookingLightOff);
  _flames->SetActive(isOn);
}
