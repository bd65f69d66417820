#include "device/Components.h"

#include "engine/scene/Registry.h"

namespace Device {

void RegisterComponents() {
  Engine::Registry::Add<>();
}

}  // namespace Device
