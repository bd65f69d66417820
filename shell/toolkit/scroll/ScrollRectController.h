#pragma once

#include "engine/ui/controls/ScrollRect.h"

namespace SimpleUI::ScrollExtensions {

/// Works out the scroll position that brings an item to the centre of a scroll view. Its "scrollRect" is by default
/// the one on its own node.
class ScrollRectController final : public Engine::Component {
 public:
  void Initialize();
  /// An axis along which the content cannot move keeps its present position.
  Engine::Vec2 GetCenteredNormalizedPosition(const Engine::Node& target);
  void CenterOn(const Engine::Node& target);

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<Engine::ScrollRect> scrollRect;

 private:
  void OnCreate() override;

  bool initialized = false;
  Engine::Ref<Engine::Node> m_ContentRect, m_ViewRect;
};

}  // namespace SimpleUI::ScrollExtensions
