/*
 * Moves the knife with the finger and plays its chop. A slice item calls DoSlicingAnimation when
 * the knife is in reach; the knife then ignores the finger until the chop is over. Its collider
 * grows while it is held without cutting and shrinks back with each cut, which makes a hard slice
 * easier to hit.
 */
#include "game/phase_two/cutting/Knife.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/utils/Timers.h"
#include "game/phase_two/Kitchen.h"
#include "game/phase_two/cutting/SliceItem.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;

void Knife::SwitchToCutMode() {
  Image& picture = *GetNode().GetInChildren<Image>();
  picture.SetSprite(knifeCutMode);
  picture.SetNativeSize();
}

// The tweens end with the timer: 0.1 seconds to move, then down and up in scale until 0.5.
void Knife::DoSlicingAnimation(const SliceItem& item) {
  isEnabled = false;
  boxCollider2D->SetSize(collliderOriginalSize);
  changeColliderSizeTime = UPDATE_SIZE_TIME;
  OrvikCore::SoundManager::instance->Play(fmt::format("Slice {}", Random::Range(1, SLICE_SOUNDS + 1)));
  Kitchen::MaybeRemark(50);

  Node* knife = &GetNode();
  // Aims at the far end of the current slice's range: an item at 100 with a range up to 40 puts
  // the knife at 140. The item must not have moved on to its next slice yet.
  const float x = item.GetNode().LocalPosition().x + item.DistanceRangesToSlice().at(item.CurrentSlice()).y;
  Tween::MoveTo(knife, Vec2(x, CUTTING_Y), {.time = 0.1f, .ease = Ease::Linear, .isLocal = true});
  Tween::ScaleTo(knife, Vec2(0.85f), {.time = 0.2f, .delay = 0.1f, .ease = Ease::InOutSine});
  Tween::ScaleTo(knife, Vec2(1), {.time = 0.2f, .delay = 0.3f, .ease = Ease::InOutSine});
  OrvikCore::Utils::SetTimer(this, 0.5f, [this] { isEnabled = true; });
}

// A collider of 100 by 50 becomes 400 by 100, then 1600 by 200, until the limit holds each side.
void Knife::IncreaseCollliderSize() {
  changeColliderSizeTime = UPDATE_SIZE_TIME;
  const Vec2 grown = boxCollider2D->Size() * COLLIDER_GROWTH;
  boxCollider2D->SetSize({std::min(grown.x, MAX_COLLIDER_SIZE), std::min(grown.y, MAX_COLLIDER_SIZE)});
}

void Knife::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("knifeCutMode", knifeCutMode);
}

void Knife::OnFirstFrame() {
  boxCollider2D = GetNode().Get<BoxCollider2D>();
  collliderOriginalSize = boxCollider2D->Size();
}

void Knife::OnUpdate() {
  if (!isTouched || !isEnabled) return;
  changeColliderSizeTime -= Time::Delta();
  const Vec2 mouseLocalPosition = Kitchen::PointerBeside(GetNode()) - GRIP;
  Kitchen::Follow(GetNode(), mouseLocalPosition);
  if (changeColliderSizeTime <= 0) IncreaseCollliderSize();
}

void Knife::OnPointerDown(const PointerEvent&) { isTouched = true; }

void Knife::OnPointerUp(const PointerEvent&) {
  IncreaseCollliderSize();
  isTouched = false;
}
