#pragma once

#include "engine/ui/text/Text.h"

namespace OrvikCore {

/// The toast: a banner that pops up when its node is activated, and shrinks away by itself.
class OrvikNotification final : public Engine::Component {
 public:
  void CloseWindow();

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<Engine::Node> window;
  Engine::Ref<Engine::Text> massage;

 private:
  static constexpr float ANIMATION_SECONDS = 0.5f;
  static constexpr float SHOWN_SECONDS = 3;

  void OnCreate() override { _startScale = window->LocalScale(); }
  void OnEnable() override;
  void WindowOpenAnim();
  Engine::Routine WindowCloseAnim();

  Engine::Vec2 _startScale{0};
  Engine::RoutineHandle _closeTimer, _closing;
};

}  // namespace OrvikCore
