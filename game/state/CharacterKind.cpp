#include "game/state/CharacterKind.h"

#include <array>

std::string ToString(CharacterKind kind) {
  static constexpr std::array NAMES = {"None",       "Sweet",  "Regular", "Crazy",    "Halloween", "Unicorn",
                                       "Christmass", "Pirate", "Kawaii",  "American", "Random",    "MyPizzeria"};
  const int number = static_cast<int>(kind);
  if (kind < CharacterKind::None || kind > CharacterKind::MyPizzeria) return std::to_string(number);
  return NAMES[number + 1];
}
