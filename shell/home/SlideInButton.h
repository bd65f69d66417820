#pragma once

#include "shell/buttons/ButtonBase.h"

namespace OrvikCore {

/// A button that starts beside its place and slides in. It sets itself up on its first frame or, if its node has a
/// `UniversalRectTransfromToScreen`, once that has placed it.
class SlideInButton : public ButtonBase {
 public:
  void Describe(Engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  virtual void StartInit() = 0;

  void MoveOut();
  void SlideIn();

 private:
  void OnFirstFrame() final;

  Engine::Vec2 _animateInOffset{0};
  bool _initOnStart = true;
};

}  // namespace OrvikCore
