#pragma once

#include "BackgroundMaker/buttons/AnimatedButtonBase.h"

namespace BackgroundMaker {

/// Nothing answers its click but the other buttons: it only changes which of them are shown.
class BackgroundMakerStoryButton final : public AnimatedButtonBase {
  void SetAffectingButtonTypes() override {
    using enum ButtonType;
    _affectingButtonTypes = {Edit, Home, Camera, Collapse};
  }
};

}  // namespace BackgroundMaker
