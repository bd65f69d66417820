/*
 * Spells ingredient names for tags and for resource paths.
 */
#include "game/state/IngredientType.h"

#include <cctype>

#include "engine/core/Enum.h"

std::string ToString(IngredientType ingredient) { return Engine::EnumName(ingredient); }

// Words are joined without a separator: PurpleYam gives "purpleyam".
std::string ResourceStem(IngredientType ingredient) {
  std::string stem = ToString(ingredient);
  for (char& letter : stem) letter = static_cast<char>(std::tolower(letter));
  return stem;
}
