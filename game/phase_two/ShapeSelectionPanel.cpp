/*
 * Lets the child pick a shape and passes the choice on through GameData. A button stores its shape
 * and tells the panel it found among its parents, which raises a flag and hides; whoever called
 * Show polls that flag.
 */
#include "game/phase_two/ShapeSelectionPanel.h"

#include "engine/animation/Tween.h"
#include "game/state/GameData.h"

using namespace Engine;

void ShapeSelectionPanel::Show() {
  GetNode().SetActive(true);
  // Grows from 0.3 of the panel's own scale back to that scale, overshooting a little.
  Tween::ScaleFrom(_panel, _panel->LocalScale() * 0.3f, {.time = 0.5f, .ease = Ease::OutBack});
}

void ShapeSelectionPanel::OnShapeChosen() {
  _didChooseShape = true;
  GetNode().SetActive(false);
}

void ShapeSelectionPanel::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("panel", _panel);
}

void ShapeSelectionPanelButton::OnClick() {
  // Must come before the flag is raised, since the waiting side reads the shape next.
  GameData::CurrentShapeType = _shapeType;
  _panel->OnShapeChosen();
}

void ShapeSelectionPanelButton::Describe(Fields& fields) {
  ButtonBase::Describe(fields);
  fields("shapeType", _shapeType);
}

void ShapeSelectionPanelButton::OnCreate() {
  ButtonBase::OnCreate();
  _panel = GetNode().GetInParents<ShapeSelectionPanel>();
}

void ShapeSelectionPanelButton::OnPointerDown(const PointerEvent&) {
  Tween::ScaleTo(&GetNode(), Vec2(PRESSED_SCALE), {.time = PRESS_TIME});
}

void ShapeSelectionPanelButton::OnPointerUp(const PointerEvent&) {
  Tween::ScaleTo(&GetNode(), Vec2(1), {.time = PRESS_TIME});
}
