#include "game/Components.h"

#include "engine/scene/Registry.h"
#include "game/home/BalloonsPopUp.h"
#include "game/home/HomeController.h"
#include "game/home/PlayNextButton.h"
#include "game/ingredients/Components.h"
#include "game/painting/PaintableTexture.h"
#include "game/phase_one/PreparationPhaseOneController.h"
#include "game/props/Flat3DPlane.h"
#include "game/props/LayeredImageHolder.h"
#include "game/select/SelectCharacterManager.h"
#include "game/select/SelectMyPizzeriaButton.h"
#include "game/select/SelectRandomButton.h"
#include "game/snapshot/SnapshotController.h"
#include "game/state/GamePlayBackground.h"
#include "game/state/RandomBGMusicManager.h"

namespace Game {

void RegisterComponents() {
  Engine::Registry::Add<OrvikCore::PlayNextButton>();
  Engine::Registry::Add<GamePlayBackground, RandomBGMusicManager>();
  Engine::Registry::Add<HomeController, BalloonsPopUp>();
  Engine::Registry::Add<SelectCharacterManager, SelectCharacterButton, SelectMyPizzeriaButton, SelectRandomButton,
                        SelectDeliveryBoy>();
  RegisterIngredients();
  Engine::Registry::Add<PreparationPhaseOneController, Whisk>();
  Engine::Registry::Add<SnapshotController, PaintableTexture>();
  Engine::Registry::Add<Flat3D::Flat3DPlane, LayeredImageHolder>();
}

}  // namespace Game
