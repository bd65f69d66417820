#pragma once

#include "engine/ui/controls/ScrollRect.h"

namespace OrvikCore {

/// A scroll view inside another. A drag that begins across its own direction goes, whole, to the enclosing view.
class InnerScrollRect : public Engine::ScrollRect {
 public:
  void OnPotentialDrag(const Engine::PointerEvent& event) override;
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;
  void OnWheel(Engine::Vec2 notches) override;

 protected:
  void OnCreate() override { FindParentScrollRect(); }
  void OnParentChanged() override { FindParentScrollRect(); }

 private:
  void FindParentScrollRect();
  bool BelongsToParent(Engine::Vec2 movement) const;

  Engine::Ref<Engine::ScrollRect> _parentScrollRect;
  bool _isAffectingParent = false;
};

}  // namespace OrvikCore
