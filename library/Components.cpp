#include "library/Components.h"

#include "engine/scene/Registry.h"

namespace OrvikCore {

void RegisterLibraryComponents() {
  Engine::Registry::Add<>();
}

}  // namespace OrvikCore
