/*
 * Enters the ingredient classes for the bowl and the pot in the engine's registry.
 */
#include "game/ingredients/Components.h"

#include "engine/scene/Registry.h"
#include "game/ingredients/BowlIngredients.h"
#include "game/ingredients/PotTopView.h"
#include "game/ingredients/TopViews.h"

namespace Game {

void RegisterIngredients() {
  Engine::Registry::Add<Flour, Milk, Oil, Salt, Water, PotTopView>();
  // Milk, salt and water have a class in each list, and the two are registered separately. A new
  // class for the pot must be added here to be usable in scenes and templates.
  Engine::Registry::Add<BananaTopView, BeetTopView, ButterTopView, CabbageTopView, ChiliTopView, ChocolateTopView,
                        CreamTopView, GarlicTopView, HoneyTopView, MarshmallowTopView, MilkTopView, OnionTopView,
                        PumpkinTopView, PurpleYamTopView, SaltTopView, SodaTopView, SpinachTopView, StrawberryTopView,
                        SugarTopView, TomatoTopView, WaterTopView, WhiteChocolateTopView, YamTopView>();
}

}  // namespace Game
