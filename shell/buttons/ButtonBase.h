#pragma once

#include "engine/scene/Node.h"

namespace OrvikCore {

/// The base of the framework's buttons: routes the click of the `Button` on its node to `OnClick`.
class ButtonBase : public Engine::Component {
 public:
  virtual void OnClick() = 0;

 protected:
  /// An override calls this too.
  void OnCreate() override;
};

}  // namespace OrvikCore
