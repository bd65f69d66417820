/*
 * Starts the delivery boy's animation on the first frame and has him open his box whenever a
 * scroll move ends with this card in the centre.
 */
#include "game/select/SelectRandomButton.h"

#include "shell/toolkit/scroll/EasedScrollRectMover.h"

using SimpleUI::ScrollExtensions::EasedScrollRectMover;

namespace {

constexpr float IDLE_SECONDS = 2.5f;

}  // namespace

void SelectRandomButton::Describe(Engine::Fields& fields) {
  SelectCharacterButton::Describe(fields);
  fields("deliveryBoy", _deliveryBoy);
}

void SelectRandomButton::OnFirstFrame() {
  _deliveryBoy->Init(true, IDLE_SECONDS, "default");
  EasedScrollRectMover::OnEndAnimationAction.Subscribe(this, &SelectRandomButton::OnEndAnimation);
}

void SelectRandomButton::OnEndAnimation(Engine::Vec2 position) {
  // A move that ends here while the box is still open changes nothing, as the boy ignores the
  // repeat.
  if (IsCenteredAt(position)) _deliveryBoy->PlayOpenBoxAnimation();
}
