#pragma once

#include "engine/render/Canvas.h"
#include "shell/buttons/ButtonBase.h"

namespace OrvikCore {

/// A button that slides in and opens the connect-devices wizard.
class OpenConnectDevicesButton final : public ButtonBase {
 public:
  void OnClick() override;
  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Engine::Vec2 _animateInOffset{0};
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace OrvikCore
