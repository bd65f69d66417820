#pragma once

#include "engine/scene/Component.h"

/// Gives the image on its node the table's theme's variant of the picture that the scene names: the picture of the
/// same path under "Themes/<theme>/". The scenes name the Regular theme's own, which has no such folder.
class ThemedPicture final : public Engine::Component {
 private:
  void OnCreate() override;
};
