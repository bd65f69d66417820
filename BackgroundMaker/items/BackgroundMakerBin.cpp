/*
 * Slides the bin in and out in answer to two events of the items, the start or end of a drag and a
 * throw. A throw must be reported before the end of its drag, because it clears the flag that
 * would otherwise send the bin away at once.
 */
#include "BackgroundMaker/items/BackgroundMakerBin.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/items/BackgroundMakerItem.h"
#include "engine/animation/Tween.h"
#include "framework/utils/Timers.h"

namespace BackgroundMaker {

using namespace Engine;

namespace {

constexpr float LEFT_MARGIN = 0.325f;
constexpr float ENTER_DELAY = 0.5f, LINGER_TIME = 0.25f, MOVE_TIME = 0.15f;

}  // namespace

void BackgroundMakerBin::Init() {
  const Rect view = GeneralUtils::GetBounds(BackgroundMakerManager::Instance->GetCamera());
  GetNode().SetPosition({view.min.x + LEFT_MARGIN, INITIAL_Y_POSITION});
  _contactArea = GetNode().Get<Collider2D>();
  _contactArea->SetEnabled(false);
  BackgroundMakerItem::OnItemDragAction.Subscribe(this, &BackgroundMakerBin::OnItemDrag);
  BackgroundMakerItem::OnItemThrowInBinAction.Subscribe(this, &BackgroundMakerBin::OnItemThrowInBin);
}

void BackgroundMakerBin::OnItemDrag(bool value) {
  _toAnimateIn = value;
  if (value) {
    OrvikCore::Utils::SetTimer(this, ENTER_DELAY, [this] {
      // The flag is read when the timer fires, so a lone drag of 0.3 s brings no bin.
      if (_toAnimateIn) AnimateInOut(true);
    });
  } else if (_toAnimateOut) {
    AnimateInOut(false);
  }
}

void BackgroundMakerBin::OnItemThrowInBin() {
  _toAnimateOut = false;
  // As long as the item's shrinking takes, so the bin stays until it has gone.
  OrvikCore::Utils::SetTimer(this, LINGER_TIME, [this] { AnimateInOut(false); });
}

void BackgroundMakerBin::AnimateInOut(bool value) {
  _contactArea->SetEnabled(value);
  Tween::Stop(&GetNode());
  // In the camera's space, or it would fall behind a view that scrolls meanwhile.
  Tween::MoveTo(&GetNode(), Tween::Y(value ? FINAL_Y_POSITION : INITIAL_Y_POSITION),
                {.time = MOVE_TIME, .isLocal = true});
  // Makes the next end of a drag count again after a throw.
  if (!value) _toAnimateOut = true;
}

}  // namespace BackgroundMaker
