#pragma once

#include "engine/render/Image.h"

/// Holds the picture layers of a stacked item, and remembers where they start.
class LayeredImageHolder final : public Engine::Component {
 public:
  /// Puts the top layer on the body and records the layers' places; a moment later, once the layout has settled, also
  /// its own place on `screen`.
  void SetStartAnchoredPositions(Engine::Node* screen);

  Engine::Vec2 PlateStartAnchoredPosition() const { return _plateStart; }
  Engine::Vec2 HolderStartAnchoredPosition() const { return _holderStart; }
  Engine::Vec2 TopLayerStartAnchoredPosition() const { return _topLayerStart; }
  Engine::Vec2 LocalPositionRelateToScreen() const { return _positionOnScreen; }

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<Engine::Image> plate, body, holder, topLayer;
  Engine::Ref<Engine::Node> smoke;

 private:
  Engine::Vec2 _plateStart{0}, _holderStart{0}, _topLayerStart{0}, _positionOnScreen{0};
};
