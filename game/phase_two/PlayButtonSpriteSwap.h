#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"

/// Gives the next button its arrow or its flame. The button's clips call this as it appears.
class PlayButtonSpriteSwap final : public Engine::Component {
 public:
  void SetNext() { Show(bt_next_static, bt_next_pressed); }
  void SetBake() { Show(bt_bake_static, bt_bake_pressed); }

  void Describe(Engine::Fields& fields) override;

 private:
  void Show(const Engine::SpritePtr& resting, const Engine::SpritePtr& pressed);

  Engine::Ref<Engine::Button> button;
  Engine::SpritePtr bt_next_static, bt_next_pressed, bt_bake_static, bt_bake_pressed;
};
