#pragma once

#include "cloud/parents/ForParentsManager.h"
#include "shell/buttons/ButtonBase.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {

/// Opens the parents' area behind the parental gate.
class OpenForParentsButton final : public ButtonBase {
 public:
  void OnClick() override {
    // Another finger may replace this scene under the gate, and the area could not lead back to whatever came then.
    WindowManager::Instance->OpenPerentalControlWithAction([button = Engine::Ref<Component>(this)] {
      if (button) ForParents::ForParentsManager::OpenScene();
    });
  }
};

}  // namespace OrvikCore
