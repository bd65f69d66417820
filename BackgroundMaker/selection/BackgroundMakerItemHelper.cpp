/*
 * Shows or hides a helper's sprite and collider together, unless an override holds them as they
 * are.
 */
#include "BackgroundMaker/selection/BackgroundMakerItemHelper.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerItemHelper::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("spriteRenderer", _spriteRenderer);
  fields("collider", _collider);
}

void BackgroundMakerItemHelper::SetActive(bool value) {
  if (_overrideSetActive) return;
  _spriteRenderer->SetEnabled(value);
  // The collider is optional; the sprite renderer is not.
  if (_collider) _collider->SetEnabled(value);
}

}  // namespace BackgroundMaker
