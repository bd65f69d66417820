#pragma once

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/render/Renderers.h"

namespace BackgroundMaker {

/// A handle or a button that stands beside the selected item. A hidden one takes no touches.
class BackgroundMakerItemHelper : public Engine::Component {
 public:
  virtual void Init() = 0;
  virtual void SetActive(bool value);
  virtual void SetSortingLayerName(const std::string& sortingLayerName) {
    _spriteRenderer->SetSortingLayer(sortingLayerName);
  }
  /// While set, `SetActive` does nothing.
  void SetOverrideSetActive(bool value) { _overrideSetActive = value; }

  void Describe(Engine::Fields& fields) override;

 protected:
  bool _overrideSetActive = false;

 private:
  Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
  Engine::Ref<Engine::Collider2D> _collider;
};

}  // namespace BackgroundMaker
