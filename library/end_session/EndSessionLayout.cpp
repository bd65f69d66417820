/*
 * Creates the canvas on the first frame and passes visibility and corner requests to it; requests
 * that come earlier are kept in fields.
 */
#include "library/end_session/EndSessionLayout.h"

namespace OrvikCore::EndSession {

void EndSessionLayout::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("prefab", _prefab);
}

void EndSessionLayout::OnFirstFrame() {
  MyEndSessionCanvas = _prefab->Instantiate<EndSessionCanvas>();
  MyEndSessionCanvas->SetVisible(_isVisible);
}

void EndSessionLayout::SetCanvasVisible(bool visible) {
  _isVisible = visible;
  if (MyEndSessionCanvas) MyEndSessionCanvas->SetVisible(visible);
}

void EndSessionLayout::HideAndDestroy() {
  // The canvas is instantiated without a parent, so destroying the layout's node alone would leave
  // it behind.
  if (MyEndSessionCanvas) MyEndSessionCanvas->GetNode().Destroy();
  GetNode().Destroy();
}

void EndSessionLayout::ClearBottomLeft() {
  IsClearBottomLeftCalled = true;
  if (MyEndSessionCanvas) MyEndSessionCanvas->ClearBottomLeft();
}

}  // namespace OrvikCore::EndSession
