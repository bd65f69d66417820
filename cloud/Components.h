#pragma once

namespace OrvikCore {

/// Makes the components of this folder known to scenes and templates.
void RegisterCloudComponents();

}  // namespace OrvikCore
