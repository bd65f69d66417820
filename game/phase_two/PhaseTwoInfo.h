#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/state/CharacterKind.h"
#include "game/state/IngredientType.h"

/// Each theme's recipe for the sauce. A kind that is no theme is logged and has an empty one.
namespace PhaseTwoInfo {

using Positions = std::map<IngredientType, Engine::Vec2>;

/// What goes into the pot.
std::vector<IngredientType> GetIngredients(CharacterKind characterKind);
/// Where those stand in the cooking group.
Positions GetThumbsPositions(CharacterKind characterKind);
/// What is cut on the board first, in cutting order.
std::vector<IngredientType> GetSliceItemIngredientTypes(CharacterKind characterKind);
/// Where those wait in the cutting group. A single item has no place to wait: it lies on the board.
Positions GetSliceItemPositions(CharacterKind characterKind);

}  // namespace PhaseTwoInfo

namespace PotIngredientTypeExtensions {

/// Whether the ingredient can be seen in the pot.
constexpr bool HasInPotPrefab(IngredientType type) { return type != IngredientType::Salt; }

/// What the theme appends to the name of the ingredient's look in the pot; mostly nothing.
std::string GetPrefabNameAddition(IngredientType type, CharacterKind characterKind);

}  // namespace PotIngredientTypeExtensions
