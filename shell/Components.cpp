#include "shell/Components.h"

#include "engine/scene/Registry.h"

namespace OrvikCore {

void RegisterShellComponents() {
  Engine::Registry::Add<>();
}

}  // namespace OrvikCore
