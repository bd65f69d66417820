#include "engine/Components.h"

#include "engine/scene/Registry.h"

namespace Engine {

void RegisterComponents() {
  Engine::Registry::Add<>();
}

}  // namespace Engine
