#include "BackgroundMaker/Components.h"

#include "engine/scene/Registry.h"

namespace BackgroundMaker {

void RegisterComponents() { Engine::Registry::Add<>(); }

}  // namespace BackgroundMaker
