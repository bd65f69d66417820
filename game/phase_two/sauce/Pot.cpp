/*
 * Empties the pot by playing its clip one part at a time, with the clip's events changing the
 * picture.
 */
#include "game/phase_two/sauce/Pot.h"

#include "framework/utils/Timers.h"
#include "game/phase_two/Kitchen.h"

using namespace Engine;

void Pot::AnimateNextPart() {
  AnimationState& state = anim->State("pot");
  // PARTS is a float, so the starts are 0, 1/3 and 2/3.
  state.SetNormalizedTime(static_cast<float>(animationPart++) / PARTS);
  anim->Play();
  // The previous part's timer would otherwise cut this one short.
  _stopTimer.Stop();
  _stopTimer = OrvikCore::Utils::SetTimer(this, state.Length() / PARTS + 0.02f, [this] { anim->Stop(); });
}

void Pot::SetSouceFrame(int index) {
  const std::string path = Kitchen::Themed(fmt::format("Prep 04/pot-suace-{:02}", index));
  const SpritePtr sprite = Sprite::Load(path);
  if (!sprite) return Log::Error("sprite is null for path[{}]", path);
  souceImage->SetSprite(sprite);
  souceImage->SetNativeSize();
}

void Pot::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("souceImage", souceImage);
  fields.Operation("SetSouceFrame", this, &Pot::SetSouceFrame);
}
