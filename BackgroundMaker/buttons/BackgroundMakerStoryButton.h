#pragma once

#include "BackgroundMaker/buttons/AnimatedButtonBase.h"

namespace BackgroundMaker {

/// Nothing answers its click but the other buttons, so the scene keeps it switched off.
class BackgroundMakerStoryButton final : public AnimatedButtonBase {
  void SetAffectingButtonTypes() override {
    using enum ButtonType;
    _affectingButtonTypes = {Edit, Home, Camera, Collapse};
  }
};

}  // namespace BackgroundMaker
