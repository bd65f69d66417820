#pragma once

namespace Engine {

/// Makes the text, the controls and the layout components known to scenes and templates.
void RegisterUiComponents();

}  // namespace Engine
