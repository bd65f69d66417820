/*
 * Carries a pulled item under the finger, from the start of the drag until the release destroys
 * it, and announces both ends through static events that cover every item.
 */
#include "game/toppings/ItemUser.h"

#include "engine/input/Input.h"
#include "game/toppings/ThumbnailItem.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;

void ItemUser::OnBeginDrag() {
  SetPosition();
  PlaySelectSound();
  _following = StartRoutine(FollowPointer());
  OnSuccsessItemPulling(*this);
}

void ItemUser::OnPointerUp() {
  OnItemReleasing(*this);
  GetNode().Destroy();
}

void ItemUser::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("selectSoundName", selectSoundName);
  fields("useSoundsNames", useSoundsNames);
  fields("resourcesPath", resourcesPath);
}

void ItemUser::PlaySelectSound() { OrvikCore::SoundManager::instance->Play(selectSoundName); }

void ItemUser::SetPosition() { GetNode().SetPosition(Input::PointerPosition()); }

Routine ItemUser::FollowPointer() {
  while (true) {
    // Moves the item each frame, even when no drag event arrives.
    co_await EndOfFrame();
    SetPosition();
  }
}
