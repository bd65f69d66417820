/*
 * Switches the next button between its two pairs of sprites. Both operations are registered by
 * name and end in Show, which gives the resting sprite to the selected and disabled states too, so
 * that neither looks different from rest.
 */
#include "game/phase_two/PlayButtonSpriteSwap.h"

#include "engine/render/Image.h"

using namespace Engine;

void PlayButtonSpriteSwap::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("button", button);
  fields("bt_next_static", bt_next_static);
  fields("bt_next_pressed", bt_next_pressed);
  fields("bt_bake_static", bt_bake_static);
  fields("bt_bake_pressed", bt_bake_pressed);
  fields.Operation("SetNext", this, &PlayButtonSpriteSwap::SetNext);
  fields.Operation("SetBake", this, &PlayButtonSpriteSwap::SetBake);
}

void PlayButtonSpriteSwap::Show(const SpritePtr& resting, const SpritePtr& pressed) {
  button->GetNode().Get<Image>()->SetSprite(resting);
  button->SetSpriteState({.pressed = pressed, .selected = resting, .disabled = resting});
}
