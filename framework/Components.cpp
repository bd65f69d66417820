#include "framework/Components.h"

#include "engine/scene/Registry.h"

namespace OrvikCore {

void RegisterFrameworkComponents() {
  Engine::Registry::Add<>();
}

}  // namespace OrvikCore
