#pragma once

namespace Game {

/// Makes the components of this folder known to scenes and templates.
void RegisterComponents();

}  // namespace Game
