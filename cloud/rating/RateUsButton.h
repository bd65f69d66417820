#pragma once

#include "shell/buttons/ButtonBase.h"

namespace OrvikCore {

/// Starts the rating flow behind the parental gate, and goes away when the parent chooses never to be asked again.
class RateUsButton final : public ButtonBase {
 public:
  void OnClick() override;

 private:
  void OnCreate() override;
  void Hide();
};

}  // namespace OrvikCore
