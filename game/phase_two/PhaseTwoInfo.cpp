/*
 * Looks up what a character cooks: the ingredients for the pot, those for the board, and where
 * each one is placed. One table holds it all, and the public functions differ only in which of the
 * two lists they read and whether they return kinds or positions. Since both come from the same
 * entries, every listed kind has a position, except where GetSliceItemPositions withholds a lone
 * one. A character without an entry is logged and gets an empty result.
 */
#include "game/phase_two/PhaseTwoInfo.h"

#include "engine/core/Log.h"

namespace {

using enum IngredientType;

struct Place {
  IngredientType type;
  Engine::Vec2 position;
};

// In each recipe below, whatever is on the board is in the pot list too, so a kind added to the
// board belongs in both. The reverse does not hold: liquids, salt and spinach are only in the pot.
struct Recipe {
  std::vector<Place> pot, board;
};

// The table is built on the first call and never changes, so the returned pointer stays valid.
// CharacterKind::Random has no entry and yields null, so a random chef must be resolved to a real
// character before asking.
const Recipe* FindRecipe(CharacterKind kind) {
  // clang-format off
  static const std::map<CharacterKind, Recipe> RECIPES = {
      {CharacterKind::Sweet,
       {.pot = {{Butter, {592, 197}}, {Chocolate, {208, 162}}, {Sugar, {604, -196}}, {Milk, {217, -153}}},
        .board = {{Chocolate, {0, 0}}}}},
      {CharacterKind::Regular,
       {.pot = {{Chili, {511, 274}}, {Garlic, {222, 294}}, {Onion, {538, -249}}, {Tomato, {225, -250}},
                {Salt, {501, 60}}, {Water, {217, 84}}},
        .board = {{Tomato, {370, 450}}, {Onion, {51, 450}}, {Garlic, {-245, 395}}, {Chili, {-523, 450}}}}},
      {CharacterKind::Crazy,
       {.pot = {{Chili, {511, 274}}, {Garlic, {222, 294}}, {Onion, {538, -249}}, {Tomato, {225, -250}},
                {Salt, {501, 60}}, {Soda, {217, 84}}},
        .board = {{Tomato, {370, 450}}, {Onion, {51, 450}}, {Garlic, {-245, 395}}, {Chili, {-523, 450}}}}},
      {CharacterKind::Halloween,
       {.pot = {{Chili, {511, 274}}, {Pumpkin, {504, -224}}, {Yam, {165, -221}}, {Salt, {501, 60}}},
        .board = {{Chili, {-480, 454}}, {Pumpkin, {-49, 450}}, {Yam, {391, 450}}}}},
      {CharacterKind::Unicorn,
       {.pot = {{Banana, {226, -242}}, {Strawberry, {215, 363}}, {WhiteChocolate, {557, 90}}, {Cream, {217, 84}},
                {Marshmallow, {560, -236}}},
        .board = {{Banana, {-340, 450}}, {Strawberry, {27, 450}}, {WhiteChocolate, {391, 450}}}}},
      {CharacterKind::Christmass,
       {.pot = {{Chili, {226, -242}}, {Salt, {215, 363}}, {Spinach, {557, 90}}, {Garlic, {217, 84}},
                {Onion, {560, -236}}, {Water, {520, 351}}},
        .board = {{Chili, {-340, 450}}, {Garlic, {27, 450}}, {Onion, {340, 450}}}}},
      {CharacterKind::Pirate,
       {.pot = {{Cabbage, {226, -242}}, {Onion, {215, 363}}, {PurpleYam, {557, 90}}, {Spinach, {217, 84}},
                {Milk, {560, -236}}},
        .board = {{Cabbage, {-340, 450}}, {Onion, {-27, 450}}, {PurpleYam, {340, 450}}}}},
      {CharacterKind::Kawaii,
       {.pot = {{Banana, {226, -242}}, {Strawberry, {215, 363}}, {Beet, {557, 90}}, {Honey, {217, 84}},
                {Milk, {560, -236}}},
        .board = {{Strawberry, {-340, 450}}, {Banana, {-27, 450}}, {Beet, {340, 450}}}}},
      {CharacterKind::American,
       {.pot = {{Chili, {215, 363}}, {Garlic, {217, 84}}, {Tomato, {226, -242}}, {Milk, {560, -236}},
                {Salt, {520, 351}}, {Soda, {557, 90}}},
        .board = {{Chili, {-340, 450}}, {Garlic, {27, 450}}, {Tomato, {340, 450}}}}},
  };
  // clang-format on
  const auto found = RECIPES.find(kind);
  return found == RECIPES.end() ? nullptr : &found->second;
}

// `places` is a pointer to a member and picks the list, `&Recipe::pot` or `&Recipe::board`, so one
// loop serves both. The kinds come out in the order of the table.
std::vector<IngredientType> TypesOf(CharacterKind kind, std::vector<Place> Recipe::* places) {
  std::vector<IngredientType> types;
  if (const Recipe* recipe = FindRecipe(kind)) {
    for (const Place& place : recipe->*places) types.push_back(place.type);
  } else {
    Engine::Log::Error("No case found for characterKind[{}]", ToString(kind));
  }
  return types;
}

PhaseTwoInfo::Positions PositionsOf(CharacterKind kind, std::vector<Place> Recipe::* places) {
  PhaseTwoInfo::Positions positions;
  if (const Recipe* recipe = FindRecipe(kind)) {
    // Keyed by kind, so a kind listed twice in one list would keep only its last position.
    for (const Place& place : recipe->*places) positions[place.type] = place.position;
  } else {
    Engine::Log::Error("No case found for case {}", ToString(kind));
  }
  return positions;
}

}  // namespace

namespace PhaseTwoInfo {

std::vector<IngredientType> GetIngredients(CharacterKind characterKind) { return TypesOf(characterKind, &Recipe::pot); }

Positions GetThumbsPositions(CharacterKind characterKind) { return PositionsOf(characterKind, &Recipe::pot); }

std::vector<IngredientType> GetSliceItemIngredientTypes(CharacterKind characterKind) {
  return TypesOf(characterKind, &Recipe::board);
}

Positions GetSliceItemPositions(CharacterKind characterKind) {
  const Positions positions = PositionsOf(characterKind, &Recipe::board);
  // A single item gets no position. Sweet has only chocolate on the board, so the result is empty
  // although GetSliceItemIngredientTypes still names chocolate; callers must allow for a kind
  // without a position.
  return positions.size() > 1 ? positions : Positions();
}

}  // namespace PhaseTwoInfo

std::string PotIngredientTypeExtensions::GetPrefabNameAddition(IngredientType type, CharacterKind characterKind) {
  // Unicorn uses banana and strawberry as well, but only Kawaii's get the suffix. The kind and the
  // character both have to match.
  return characterKind == CharacterKind::Kawaii && (type == Banana || type == Strawberry) ? "_option2" : "";
}
