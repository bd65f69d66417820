/*
 * Adds the dialog view to the engine's component registry by type.
 */
#include "device/Components.h"

#include "device/desktop/DialogView.h"
#include "engine/scene/Registry.h"

namespace Device {

void RegisterComponents() { Engine::Registry::Add<DialogView>(); }

}  // namespace Device
