#include "game/Components.h"

#include "engine/scene/Registry.h"
#include "game/home/PlayNextButton.h"

namespace Game {

void RegisterComponents() { Engine::Registry::Add<OrvikCore::PlayNextButton>(); }

}  // namespace Game
