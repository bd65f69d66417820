#pragma once

#include "device/Dialogs.h"
#include "engine/scene/Node.h"

namespace Device {

/// Draws dialogs inside the game's window, over everything else. A new dialog replaces the one that shows.
class DesktopDialogs final : public Dialogs {
 public:
  void Show(AlertDialog dialog) override;

 private:
  Engine::Ref<Engine::Node> _shown;
};

}  // namespace Device
