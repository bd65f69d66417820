#include "library/Components.h"

#include "engine/scene/Registry.h"
#include "library/buttons/MoreGamesButton.h"

namespace OrvikCore {

void RegisterLibraryComponents() { Engine::Registry::Add<MoreGamesButton>(); }

}  // namespace OrvikCore
