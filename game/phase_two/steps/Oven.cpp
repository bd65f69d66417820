// The last step, which takes no input: the pizza rides on its tray into the oven, and on to the session's end.

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Scenes.h"
#include "game/phase_two/Kitchen.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/phase_two/dough/Dough.h"
#include "game/toppings/DragDropItem.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using OrvikCore::SoundManager;

namespace {

constexpr float BAKING_TIME = 6.75f;
/// How far below the oven's mouth the middle of the tray stops.
constexpr float TRAY_BELOW_MOUTH = 200;
/// The tray as the session's end shows it, so that the change of scene does not move it.
constexpr float SERVED_SCALE = 1.15f;
constexpr float SERVED_Y = 130;

void SlideToY(Node* node, float y, float time) {
  Tween::MoveTo(node, Tween::Y(y), {.time = time, .ease = Ease::Linear, .isLocal = true});
}

}  // namespace

Routine PreparationPhaseTwoController::StartPrepOven() {
  currentPrepLevel = PrepLevel::prepOven;
  prepOven->SetActive(true);
  // A topping can still be placed while the list sinks, so they are fixed both before and after the wait.
  FixToppings();
  co_await Seconds(0.5);
  FixToppings();

  Node* trayHolder = pizza_pad->Parent();
  trayHolder->SetParent(prepOven);
  trayHolder->SetSiblingIndex(1);
  dough->SetParent(trayHolder);
  co_await BakeAnimation();
}

void PreparationPhaseTwoController::FixToppings() {
  for (DragDropItem* topping : prep5->GetAllInChildren<DragDropItem>()) {
    if (topping->GetNode().IsWithin(dough)) {
      topping->Remove();
    } else {
      topping->DropDown();  // Another finger holds it in the air.
    }
  }
}

Routine PreparationPhaseTwoController::BakeAnimation() {
  co_await PickUpPizza();
  co_await SlideIntoOven();
  dough->Get<Dough>()->Bake();
  SoundManager::instance->Play("Baking Loop", 1, 1, SoundManager::LOOPS_CHANNEL, true);
  co_await Seconds(BAKING_TIME);
  Kitchen::Silence(SoundManager::LOOPS_CHANNEL);
  co_await SlideOutOfOven();
  OrvikCore::ScreenLoader::instance->MoveToScene(Scenes::Active().BuildIndex() + 1, 0,
                                                 OrvikCore::ScreenTransition::None, pizza_pad);
}

Routine PreparationPhaseTwoController::PickUpPizza() {
  constexpr float OVERSHOOT = 20;
  pizza_pad->SetActive(true);
  Tween::MoveTo(pizza_pad, Tween::Y(dough->LocalPosition().y + OVERSHOOT), {.time = 0.5f, .isLocal = true});
  Tween::ScaleTo(pizza_pad, dough->LocalScale(), {.time = 0.5f, .ease = Ease::Linear});
  co_await Seconds(0.25);
  SoundManager::instance->Play("Pick Up Pizza Tray");
  co_await Seconds(0.25);
  SlideToY(pizza_pad, dough->LocalPosition().y, 0.2f);
  co_await Seconds(0.5);
  dough->SetParent(pizza_pad);
}

Routine PreparationPhaseTwoController::SlideIntoOven() {
  // The oven stands above the screen in its group, which comes down to show it.
  SlideToY(prepOven, -prepOven->Size().y * prepOven->LocalScale().y, 3);
  SlideToY(pizza_pad, pizza_pad->Parent()->ToLocal(pizza_oven->Position()).y - TRAY_BELOW_MOUTH, 4.5f);
  co_await Seconds(4);
  SoundManager::instance->Play("Put in Oven");
  smoke->SetActive(true);
  co_await Seconds(1);
}

Routine PreparationPhaseTwoController::SlideOutOfOven() {
  smoke->Get<ParticleSystem>()->Stop();
  Tween::MoveTo(smoke, Tween::Y(smoke->LocalPosition().y - 100), {.time = 0.5f, .isLocal = true});
  const Vec2 ovenScale = prepOven->LocalScale();
  SlideToY(prepOven, 0, 4.5f);
  Tween::ScaleTo(pizza_pad, Vec2(SERVED_SCALE / ovenScale.x), {.time = 4, .ease = Ease::Linear});
  SlideToY(pizza_pad, SERVED_Y / ovenScale.y, 4);
  co_await Seconds(5);
}
