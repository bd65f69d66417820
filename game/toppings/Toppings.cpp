#include "game/toppings/Toppings.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Effects.h"
#include "framework/utils/Resources.h"
#include "game/phase_two/Kitchen.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/state/GameData.h"
#include "game/state/GameUtils.h"
#include "game/toppings/DragDropItem.h"
#include "game/toppings/ThumbnailItem.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;

void Toppings::OnBeginDrag() {
  ChoosePicture();
  ItemUser::OnBeginDrag();
}

void Toppings::OnPointerUp() {
  if (IsInsideCol()) {
    PlayUseSounds();
    PlaceCopy();
    const auto& last = lastUsedThumbnailItem;
    if (last && last != thumbnailItem && !last->image->IsEnabled()) last->Appear();
    lastUsedThumbnailItem = thumbnailItem;
  }
  ItemUser::OnPointerUp();
}

void Toppings::Describe(Fields& fields) {
  ItemUser::Describe(fields);
  fields("oneItemName", oneItemName);
  fields("manyItemName", manyItemName);
}

void Toppings::OnFirstFrame() { GetNode().SetLocalScale(PreparationPhaseTwoController::DoughScale); }

void Toppings::OnTriggerStay(Collider2D& other) {
  if (other.Tag() != Kitchen::DOUGH_TAG) return;
  dropArea = &other.GetNode();
  SetIsInsideCol(true);
}

void Toppings::OnTriggerEnd(Collider2D& other) {
  if (other.Tag() == Kitchen::DOUGH_TAG) SetIsInsideCol(false);
}

void Toppings::SetPosition() {
  ItemUser::SetPosition();
  GetNode().SetLocalPosition(GetNode().LocalPosition() + LIFT);
}

void Toppings::ChoosePicture() {
  const int theme =
      GameData::Character() == CharacterKind::Random ? thumbnailItem->ChefIndex() : GameData::CharacterIndex;
  const char* panel = PreparationPhaseTwoController::PanelIndex == 0 ? "Veggie" : "Main";
  const AtlasPtr atlas =
      OrvikCore::Utils::LoadFromResources<Atlas>(fmt::format(fmt::runtime(resourcesPath), panel, theme));

  const int number = thumbnailItem->ItemNumber();
  std::string name;
  if (thumbnailItem->ItemsAmount() == 1) {
    name = fmt::format(fmt::runtime(oneItemName), number);
    if (Kitchen::Chance(50)) GetNode().SetTurnAboutY(180);
  } else {
    name = fmt::format(fmt::runtime(manyItemName), number, Random::Range(0, thumbnailItem->ItemsAmount()));
  }
  ItemImage().SetSprite(atlas ? atlas->GetSprite(name) : nullptr);
  ItemImage().SetNativeSize();
}

void Toppings::PlayUseSounds() const {
  const int count = static_cast<int>(useSoundsNames.size());
  if (count > 0) OrvikCore::SoundManager::instance->Play(useSoundsNames[Random::Range(0, count)]);
  Random::Seed(Random::Bits());
  if (Kitchen::Chance(50)) Game::Utils::PlayCheffMakingSound();
}

void Toppings::PlaceCopy() const {
  Node* placed = GetNode().Clone(dropArea);
  placed->SetPosition(GetNode().Position());
  placed->SetLocalScale(1);
  // It is removed only at the frame's end, and its first-frame step would come before that.
  auto* dragged = placed->Get<Toppings>();
  dragged->SetEnabled(false);
  dragged->Remove();
  placed->Get<Shadow>()->SetEnabled(true);
  placed->Add<DragDropItem>();
}
