/*
 * Enters the game's component types in the engine's registry, one call for each group of related
 * types. The bowl and pot ingredients keep a list of their own, which is called from here, so this
 * one function covers them too. A new component has to join one of the two lists before scenes and
 * templates can use it.
 */
#include "game/Components.h"

#include "engine/scene/Registry.h"
#include "game/home/BalloonsPopUp.h"
#include "game/home/HomeController.h"
#include "game/home/PlayNextButton.h"
#include "game/ingredients/Components.h"
#include "game/painting/PaintableTexture.h"
#include "game/phase_one/PreparationPhaseOneController.h"
#include "game/phase_two/PlayButtonSpriteSwap.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/phase_two/ShapeSelectionPanel.h"
#include "game/phase_two/cutting/Knife.h"
#include "game/phase_two/cutting/SliceItem.h"
#include "game/phase_two/dough/CheeseBuildup.h"
#include "game/phase_two/dough/Dough.h"
#include "game/phase_two/dough/Grater.h"
#include "game/phase_two/dough/Roller.h"
#include "game/phase_two/sauce/CookingBase.h"
#include "game/phase_two/sauce/Ladle.h"
#include "game/phase_two/sauce/Pot.h"
#include "game/phase_two/sauce/WoodSpoon.h"
#include "game/props/Flat3DPlane.h"
#include "game/props/LayeredImageHolder.h"
#include "game/select/SelectCharacterManager.h"
#include "game/select/SelectMyPizzeriaButton.h"
#include "game/select/SelectRandomButton.h"
#include "game/snapshot/SnapshotController.h"
#include "game/state/GamePlayBackground.h"
#include "game/state/RandomBGMusicManager.h"
#include "game/state/ThemedPicture.h"
#include "game/toppings/ContentTouchManager.h"
#include "game/toppings/DragDropItem.h"
#include "game/toppings/ThumbnailItem.h"
#include "game/toppings/Toppings.h"

namespace Game {

void RegisterComponents() {
  // This class lives in the framework's namespace although its header is in the game's folder, so
  // it needs the qualifier.
  Engine::Registry::Add<OrvikCore::PlayNextButton>();
  Engine::Registry::Add<GamePlayBackground, ThemedPicture, RandomBGMusicManager>();
  Engine::Registry::Add<HomeController, BalloonsPopUp>();
  // `SelectCharacterButton` and `SelectDeliveryBoy` have no include named after them. They come in
  // with the headers above, so check for them before removing one that looks unused.
  Engine::Registry::Add<SelectCharacterManager, SelectCharacterButton, SelectMyPizzeriaButton, SelectRandomButton,
                        SelectDeliveryBoy>();
  // A new ingredient belongs in that function's list, not in this one.
  RegisterIngredients();
  // `Whisk` too has no include under its own name.
  Engine::Registry::Add<PreparationPhaseOneController, Whisk>();
  Engine::Registry::Add<PreparationPhaseTwoController, PlayButtonSpriteSwap>();
  Engine::Registry::Add<ShapeSelectionPanel, ShapeSelectionPanelButton>();
  Engine::Registry::Add<Dough, Roller, Grater, CheeseBuildup>();
  Engine::Registry::Add<Knife, SliceItem, CookingBase, Pot, WoodSpoon, Ladle>();
  Engine::Registry::Add<ContentTouchManager, ThumbnailItem, Toppings, DragDropItem>();
  Engine::Registry::Add<SnapshotController, PaintableTexture>();
  Engine::Registry::Add<Flat3D::Flat3DPlane, LayeredImageHolder>();
}

}  // namespace Game
