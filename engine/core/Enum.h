#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
namespace EnumDetail {

inline constexpr int LOWEST = -1;
inline constexpr int COUNT = 64;

/// The compiler spells the value in the function's name: "[VALUE = Shape::Circle]", or "[VALUE = (Shape)7]".
template <auto VALUE>
constexpr std::string_view Spelling() {
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(text.find("VALUE = "));
  text = text.substr(0, text.find_first_of(";]"));
  text = text.substr(text.find_last_of(":) ") + 1);
  return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E>
inline constexpr auto NAMES = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array<std::string_view, COUNT>{Spelling<static_cast<E>(I + LOWEST)>()...};
}(std::make_integer_sequence<int, COUNT>());

}  // namespace EnumDetail

/// The name of an `enum class` value between -1 and 62, or its number when it has none.
template <class E>
std::string EnumName(E value) {
  const long long index = static_cast<long long>(value) - EnumDetail::LOWEST;
  const bool isNamed = index >= 0 && index < EnumDetail::COUNT && !EnumDetail::NAMES<E>[index].empty();
  return isNamed ? std::string(EnumDetail::NAMES<E>[index]) : std::to_string(static_cast<long long>(value));
}

template <class E, class Equals = std::equal_to<>>
std::optional<E> ParseEnum(std::string_view name, Equals equals = {}) {
  for (int i = 0; i < EnumDetail::COUNT && !name.empty(); ++i) {
    if (equals(EnumDetail::NAMES<E>[i], name)) return static_cast<E>(i + EnumDetail::LOWEST);
  }
  return std::nullopt;
}

}  // namespace Engine
