#pragma once

#include <string>

namespace OrvikCore::Utils {

/// The store that this build is for, as the cloud service spells it.
std::string GetPlatformNameForOrvikCloud();

}  // namespace OrvikCore::Utils
