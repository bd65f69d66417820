#include "game/toppings/ThumbnailItem.h"

#include "engine/animation/Tween.h"
#include "game/phase_two/Kitchen.h"
#include "game/state/GameData.h"
#include "game/toppings/ItemUser.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using OrvikCore::SoundManager;

Ref<ItemUser> ThumbnailItem::itemUser;

void ThumbnailItem::Instantiate(int itemNumber, TemplatePtr itemUserPrefab, AtlasPtr atlas, int itemsAmount,
                                int chefIndex) {
  _itemNumber = itemNumber;
  ItemUserPrefab = std::move(itemUserPrefab);
  _atlas = std::move(atlas);
  _itemsAmount = itemsAmount;
  _chefIndex = chefIndex;
}

void ThumbnailItem::OnBeginDrag() {
  isDragged = true;
  image->SetEnabled(false);
  if (!HasLiveItemUser()) {
    itemUser = ItemUserPrefab->Instantiate(gameScreen, GetNode().Position())->Get<ItemUser>();
    itemUser->thumbnailItem = this;
  }
  itemUser->OnBeginDrag();
}

void ThumbnailItem::OnDrag() {
  if (HasLiveItemUser()) itemUser->OnDrag();
}

void ThumbnailItem::OnEndDrag() {
  if (itemUser) itemUser->OnEndDrag();
}

void ThumbnailItem::OnPointerUp() {
  if (!std::exchange(isDragged, false)) {
    SoundManager::instance->Play(clickSoundName);
    _animator->SetTrigger("click");
    return;
  }
  Kitchen::Silence(SoundManager::EFFECTS_CHANNEL);
  if (!HasLiveItemUser()) return;
  if (needToAppearAfterRelease) {
    if (!itemUser->IsInsideCol()) SoundManager::instance->Play(appearSoundName, 0.3f, 1.4f);
    Appear();
  }
  itemUser->OnPointerUp();
}

void ThumbnailItem::Appear() {
  image->SetEnabled(true);
  _animator->SetTrigger("appear");
}

void ThumbnailItem::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("image", image);
  fields("QuestionMark", QuestionMark);
  fields("nonDrawingGraphic", _nonDrawingGraphic);
  fields("clickSoundName", clickSoundName);
  fields("appearSoundName", appearSoundName);
  fields("needToAppearAfterRelease", needToAppearAfterRelease);
}

bool ThumbnailItem::HasLiveItemUser() { return itemUser && !itemUser->GetNode().IsDoomed(); }

void ThumbnailItem::OnFirstFrame() {
  gameScreen = GetNode().Parent();
  while (gameScreen && gameScreen->Tag() != "Screen") gameScreen = gameScreen->Parent();
  _animator = GetNode().Get<Animator>();
  if (GameData::Character() == CharacterKind::Random) HideBehindQuestionMark();
}

void ThumbnailItem::OnDestroy() {
  // Nothing else would ever tell the topping that the finger has lifted.
  if (isDragged && itemUser) itemUser->GetNode().Destroy();
}

void ThumbnailItem::HideBehindQuestionMark() {
  _nonDrawingGraphic->SetRaycastTarget(false);
  _animator->SetTrigger("hidden");
  QuestionMark->GetNode().SetActive(true);
  const auto reveal = [this] {
    _animator->SetTrigger("appear");
    _nonDrawingGraphic->SetRaycastTarget(true);
  };
  Tween::ScaleTo(&QuestionMark->GetNode(), Vec2(0),
                 {.time = 0.5f, .delay = QUESTION_TIME, .ease = Ease::InBack, .onComplete = {this, reveal}});
}
