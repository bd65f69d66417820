#pragma once

#include "engine/render/Image.h"
#include "engine/ui/controls/ScrollRect.h"

namespace OrvikCore {

/// Two icons, one above the other, of a `ScrollingIcons` strip.
class ElementIcons final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

  Engine::Ref<Engine::Image> UpIcon, DownIcon;
};

/// Keeps a strip of icons moving sideways for ever: what leaves on the left joins again on the right.
class ScrollingIcons final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

  /// Enlarges the icons, and slows the strip by as much.
  float Scale = 1;

 private:
  static constexpr float UNITS_PER_SECOND = 100;

  void OnFirstFrame() override;
  void OnUpdate() override;
  void Enlarge(const ElementIcons* element) const;
  void RecycleFirstElement() const;

  Engine::Ref<Engine::ScrollRect> _scrollingIcons;
  Engine::Ref<ElementIcons> _elementIconsUp, _elementIconsDown;
};

}  // namespace OrvikCore
