#pragma once

namespace Device {

/// Makes the components of this folder known to scenes and templates.
void RegisterComponents();

}  // namespace Device
