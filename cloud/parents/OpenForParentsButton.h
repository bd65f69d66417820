#pragma once

#include "cloud/parents/ForParentsManager.h"
#include "shell/buttons/ButtonBase.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {

/// Opens the parents' area behind the parental gate.
class OpenForParentsButton final : public ButtonBase {
 public:
  void OnClick() override {
    WindowManager::Instance->OpenPerentalControlWithAction(ForParents::ForParentsManager::OpenScene);
  }
};

}  // namespace OrvikCore
