#pragma once

#include "engine/core/Enum.h"
#include "framework/utils/Numbers.h"
#include "framework/utils/Texts.h"

namespace OrvikCore::Utils {

/// Reads a member's name, in any letter case, or a decimal number. After a failure `outValue` is the zero value.
template <class Enum>
bool TryGetEnumFromString(std::string_view fromString, Enum& outValue) {
  const std::string_view name = Trim(fromString);
  std::optional<Enum> value = Engine::ParseEnum<Enum>(name, EqualsIgnoringCase);
  if (const auto number = ParseNumber<int>(name)) value = static_cast<Enum>(*number);
  outValue = value.value_or(Enum{});
  return value.has_value();
}

template <class Enum>
Enum GetEnumFromString(std::string_view fromString, Enum defaultValue) {
  Enum value;
  return TryGetEnumFromString(fromString, value) ? value : defaultValue;
}

}  // namespace OrvikCore::Utils
