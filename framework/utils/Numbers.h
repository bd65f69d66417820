#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "framework/utils/Texts.h"

namespace OrvikCore::Utils {

/// Reads a whole text as a decimal number, the same way in every locale. Blanks round it and a "+" are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace OrvikCore::Utils
