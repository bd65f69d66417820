/*
 * Turns drag events into stirring. Each one places the spoon on a circle around the pot's middle,
 * and their running count sets the times for the sound and for OnChangeMixtureStage, which moves
 * the sauce on.
 */
#include "game/phase_two/sauce/WoodSpoon.h"

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "game/phase_two/Kitchen.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using OrvikCore::SoundManager;

void WoodSpoon::SetInteractable(bool isOn) {
  if (!isOn) Kitchen::Silence(SoundManager::VOICES_CHANNEL);
  Image& picture = *GetNode().GetInChildren<Image>(true);
  picture.SetSprite(isOn ? wood_spoon_cut : wood_spoon);
  picture.SetNativeSize();
  Selectable::SetInteractable(isOn);
}

void WoodSpoon::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("wood_spoon", wood_spoon);
  fields("wood_spoon_cut", wood_spoon_cut);
}

void WoodSpoon::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  // The very middle of the pot has no direction, and would pull the spoon off its circle.
  const Vec2 direction = Normalized(GetNode().Parent()->ToLocal(event.position));
  if (direction != Vec2(0)) SwingTowards(direction);

  ++OnDragCallsCount;
  // The remainder 1 makes the very first drag sound at once, and then the 93rd.
  if (OnDragCallsCount % DRAGS_PER_SOUND == 1) {
    SoundManager::instance->Play("Mix To Dough Opt 1", 1, 1.2f, SoundManager::VOICES_CHANNEL);
  }
  if (OnDragCallsCount % DRAGS_PER_STAGE == 0) OnChangeMixtureStage();
}

void WoodSpoon::SwingTowards(Vec2 direction) {
  // Lerp slows near its target, so the spoon turns back within 1 of either end: inwards from 139
  // up, outwards from 101 down.
  if (lastLerpedRadius >= START_RADIUS - 1) targetRadius = INNER_RADIUS;
  if (lastLerpedRadius <= INNER_RADIUS + 1) targetRadius = START_RADIUS;
  lastLerpedRadius = Lerp(lastLerpedRadius, targetRadius, Time::Delta() * SWING_RATE);
  GetNode().SetAnchoredPosition(direction * lastLerpedRadius);
  // A spoon straight above the middle is at 90 degrees, so it is turned by 53.5.
  GetNode().SetLocalRotation(Degrees(std::atan2(direction.y, direction.x)) - DRAWN_ANGLE);
}
