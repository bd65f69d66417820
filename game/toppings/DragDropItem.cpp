#include "game/toppings/DragDropItem.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider2D.h"
#include "game/phase_two/Kitchen.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;

void DragDropItem::DropDown() {
  Tween::MoveBy(&GetNode(), FALL, {.speed = speed, .ease = Ease::InBack});
  OrvikCore::SoundManager::instance->Play(Kitchen::LEAVING_SOUND);
  GetNode().Destroy(1);
  Remove();
}

void DragDropItem::OnFirstFrame() {
  character = GetNode().Parent();
  screen = character->Parent();
}

void DragDropItem::OnPointerClick(const PointerEvent& event) {
  if (!event.isDragging) DropDown();
}

void DragDropItem::OnBeginDrag(const PointerEvent& event) {
  // It is held where it was grabbed, so that it does not jump.
  Node& node = GetNode();
  const Rect rect = node.LocalRect();
  node.SetPivot((node.ToLocal(event.position) - rect.min) / rect.Size());
  // The collider hangs on the lower edge, from where its outline reaches up to the middle of the picture.
  node.Get<Collider2D>()->SetOffset({0, -rect.Height() * node.Pivot().y});
  node.SetPosition(event.position);
  siblingIndex = node.SiblingIndex();
  node.SetParent(screen);
}

void DragDropItem::OnDrag(const PointerEvent& event) { GetNode().SetPosition(event.position); }

void DragDropItem::OnEndDrag(const PointerEvent&) {
  if (!isInsideCol) return DropDown();
  GetNode().SetParent(character);
  GetNode().SetSiblingIndex(siblingIndex);
}

void DragDropItem::OnTriggerStay(Collider2D& other) {
  if (other.Tag() == Kitchen::DOUGH_TAG) isInsideCol = true;
}

void DragDropItem::OnTriggerEnd(Collider2D& other) {
  if (other.Tag() == Kitchen::DOUGH_TAG) isInsideCol = false;
}
