#include "cloud/Components.h"

#include "engine/scene/Registry.h"

namespace OrvikCore {

void RegisterCloudComponents() {
  Engine::Registry::Add<>();
}

}  // namespace OrvikCore
