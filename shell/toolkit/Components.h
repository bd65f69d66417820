#pragma once

namespace Toolkit {

/// Makes the components of the UI toolkit known to scenes and templates.
void RegisterComponents();

}  // namespace Toolkit
