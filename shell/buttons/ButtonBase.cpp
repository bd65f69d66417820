#include "shell/buttons/ButtonBase.h"

#include "engine/ui/controls/Button.h"

namespace OrvikCore {

void ButtonBase::OnCreate() { GetNode().GetOrAdd<Engine::Button>()->onClick.Subscribe(this, &ButtonBase::OnClick); }

}  // namespace OrvikCore
