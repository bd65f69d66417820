/*
 * Records where the plate and the holder start, sets the top layer at the body's height, and a
 * moment later notes where the node lies on the screen.
 */
#include "game/props/LayeredImageHolder.h"

#include "framework/utils/Timers.h"

namespace {

constexpr float SETTLE_SECONDS = 0.1f;

}  // namespace

void LayeredImageHolder::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("plate", plate);
  fields("body", body);
  fields("holder", holder);
  fields("topLayer", topLayer);
  fields("smoke", smoke);
}

void LayeredImageHolder::SetStartAnchoredPositions(Engine::Node* screen) {
  _plateStart = plate->GetNode().AnchoredPosition();
  _holderStart = holder->GetNode().AnchoredPosition();
  _topLayerStart = {0, body->GetNode().Size().y};
  topLayer->GetNode().SetAnchoredPosition(_topLayerStart);
  // `_positionOnScreen` is set only when this timer fires, so it must not be relied on before.
  OrvikCore::Utils::SetTimer(this, SETTLE_SECONDS, [this, screen = Engine::Ref(screen)] {
    _positionOnScreen = screen->ToLocal(GetNode().Position());
  });
}
