#pragma once

#include <cstdint>
#include <string>

/// What a card of the carousel stands for. The number of a chef is also the number of its theme, "Themes/<number>".
enum class CharacterKind : std::int32_t {
  None = -1,
  Sweet,
  Regular,
  Crazy,
  Halloween,
  Unicorn,
  Christmass,
  Pirate,
  Kawaii,
  American,
  Random,
  MyPizzeria,
};

/// The name of a kind, or its number when it has none.
std::string ToString(CharacterKind kind);

namespace CharacterKindExtensionMethods {

/// Whether the theme offers square and flower pizzas. The others always bake a round one.
constexpr bool HasShapes(CharacterKind kind) {
  return kind != CharacterKind::Halloween && kind != CharacterKind::Christmass && kind != CharacterKind::American;
}

}  // namespace CharacterKindExtensionMethods
