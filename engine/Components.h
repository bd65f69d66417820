#pragma once

namespace Engine {

/// Makes the components of this folder known to scenes and templates.
void RegisterComponents();

}  // namespace Engine
