/*
 * Keeps two tables of component factories, one by class name and one by type, both filled by
 * `Add`. `NameOf` reduces a type to its bare class name, on which the name table and `IsA` rest.
 * The base class walk and the demangling need a compiler that follows the Itanium C++ ABI.
 */
#include "engine/scene/Registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace Engine::Registry {
namespace {

std::unordered_map<std::string, Factory> byName;
std::unordered_map<std::type_index, Factory> byType;

/// Walks the compiler's own record of a class's bases.
bool IsOrDerivesFrom(const std::type_info& type, const std::string& name) {
  if (NameOf(type) == name) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return IsOrDerivesFrom(*single->__base_type, name);
  }
  // Several or virtual bases are listed in this kind of record. A class without bases has neither
  // kind, so the loop does not run.
  const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  const abi::__base_class_type_info* bases = multiple ? multiple->__base_info : nullptr;
  for (unsigned i = 0; multiple && i < multiple->__base_count; ++i) {
    if (IsOrDerivesFrom(*bases[i].__base_type, name)) return true;
  }
  return false;
}

}  // namespace

void Add(const std::type_info& type, Factory factory) {
  // The type is checked first, so repeating a registration ends quietly. Two types with one name
  // do reach the error: the name keeps the first, while both can be made by type.
  if (!byType.emplace(type, factory).second) return;
  if (!byName.emplace(NameOf(type), factory).second) Log::Error("Two components are named {}", NameOf(type));
}

std::unique_ptr<Component> Make(const std::string& name) {
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second();
}

std::unique_ptr<Component> Make(const std::type_info& type) {
  const auto found = byType.find(type);
  return found == byType.end() ? nullptr : found->second();
}

std::string NameOf(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::string> names;
  std::string& name = names[type];
  if (name.empty()) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    name = full ? full.get() : type.name();
    // Template arguments go first because they may contain colons: `A::Slot<B::Item>` becomes
    // `A::Slot`, then `Slot`. Without a colon, `npos` + 1 wraps to 0 and the whole name stays.
    name = name.substr(0, name.find('<'));
    name = name.substr(name.find_last_of(':') + 1);
  }
  return name;
}

bool IsA(const Component& component, const std::string& name) { return IsOrDerivesFrom(typeid(component), name); }

}  // namespace Engine::Registry
