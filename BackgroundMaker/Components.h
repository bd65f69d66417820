#pragma once

namespace BackgroundMaker {

/// Makes the components of this folder known to scenes and templates.
void RegisterComponents();

}  // namespace BackgroundMaker
