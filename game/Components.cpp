#include "game/Components.h"

#include "engine/scene/Registry.h"

namespace Game {

void RegisterComponents() {
  Engine::Registry::Add<>();
}

}  // namespace Game
