#pragma once

#include <cstdint>
#include <string>

/// What can go into the sauce pot. The ingredients of the mixing bowl are told apart by their tags instead.
enum class IngredientType : std::int32_t {
  Chili,
  Garlic,
  Onion,
  Tomato,
  Salt,
  Soda,
  Water,
  Butter,
  Chocolate,
  Sugar,
  Milk,
  Banana,
  Strawberry,
  WhiteChocolate,
  Pumpkin,
  Marshmallow,
  Cream,
  Yam,
  Spinach,
  PurpleYam,
  Cabbage,
  Beet,
  Honey,
};

/// The name of an ingredient, which is also the tag of its silhouette: "WhiteChocolate".
std::string ToString(IngredientType ingredient);

/// The name in lower case, with which the paths of its templates begin: "whitechocolate".
std::string ResourceStem(IngredientType ingredient);
