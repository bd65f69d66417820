/*
 * Makes type names readable with the C++ ABI's demangler and puts dots for the scope marks.
 */
#include "framework/utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace OrvikCore::Utils {

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence `free`. On failure it gives null, and
  // the raw name serves.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = readable ? readable.get() : type.name();
  for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
  return name;
}

}  // namespace OrvikCore::Utils
