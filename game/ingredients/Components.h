#pragma once

namespace Game {

/// Registers every kind of bowl and pot ingredient.
void RegisterIngredients();

}  // namespace Game
