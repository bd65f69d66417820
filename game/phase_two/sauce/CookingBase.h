#pragma once

#include "engine/render/Image.h"

/// The stove under the pot, with its switch, its lamp and its ring of flames.
class CookingBase final : public Engine::Component {
 public:
  void TurnOnCooking() { Show(true); }
  void TurnOffCooking() { Show(false); }

  void Describe(Engine::Fields& fields) override;

 private:
  void Show(bool isOn);

  Engine::SpritePtr cookingLightOn, cookingLightOff, cookingSwitchOn, cookingSwitchOff;
  Engine::Ref<Engine::Image> lightImage, switchImage;
  Engine::Ref<Engine::Node> _flames;
};
