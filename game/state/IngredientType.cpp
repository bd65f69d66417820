#include "game/state/IngredientType.h"

#include <array>
#include <cctype>

std::string ToString(IngredientType ingredient) {
  static constexpr std::array NAMES = {"Chili",      "Garlic",         "Onion",     "Tomato",      "Salt",  "Soda",
                                       "Water",      "Butter",         "Chocolate", "Sugar",       "Milk",  "Banana",
                                       "Strawberry", "WhiteChocolate", "Pumpkin",   "Marshmallow", "Cream", "Yam",
                                       "Spinach",    "PurpleYam",      "Cabbage",   "Beet",        "Honey"};
  return NAMES.at(static_cast<std::size_t>(ingredient));
}

std::string ResourceStem(IngredientType ingredient) {
  std::string stem = ToString(ingredient);
  for (char& letter : stem) letter = static_cast<char>(std::tolower(letter));
  return stem;
}
