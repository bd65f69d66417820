#pragma once

#include <string>
#include <typeinfo>

namespace OrvikCore::Utils {

/// The full name of a type for log lines, such as "OrvikCore.FileManager.NameList".
std::string FullTypeName(const std::type_info& type);

}  // namespace OrvikCore::Utils
