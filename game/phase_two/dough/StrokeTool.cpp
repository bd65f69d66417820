/*
 * Moves a held tool and samples its stroke speed at intervals for the derived classes.
 */
#include "game/phase_two/dough/StrokeTool.h"

#include "engine/core/Time.h"

using namespace Engine;

void StrokeTool::OnFirstFrame() { lastLocalPosition = GetNode().LocalPosition(); }

void StrokeTool::OnPointerUp(const PointerEvent& event) {
  Selectable::OnPointerUp(event);
  Rest();
}

void StrokeTool::StrokeTo(Vec2 position) {
  GetNode().SetLocalPosition(position);
  timeCount += Time::Delta();
  if (timeCount < MEASURING_TIME) return;
  // The remainder carries over: 0.11 leaves 0.01.
  timeCount -= MEASURING_TIME;
  // A stroke of 120 at 60 frames a second gives 120 / 60 * 0.5 = 1.
  _drugSpeed = StrokeLength(position - lastLocalPosition) * Time::Delta() * 0.5f;
  lastLocalPosition = position;
  OnSpeedMeasured();
}

void StrokeTool::Rest() {
  timeCount = 0;
  _drugSpeed = 0;
  OnSpeedMeasured();
}
