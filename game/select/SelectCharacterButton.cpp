/*
 * Turns a tap on a carousel card into a move of the row to that card, or into the choice of its
 * kind when it is already the current one.
 */
#include "game/select/SelectCharacterButton.h"

#include "engine/ui/controls/Button.h"
#include "game/select/SelectCharacterManager.h"
#include "shell/scenes/ScreenLoader.h"

void SelectCharacterButton::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("characterKind", _characterKind);
}

void SelectCharacterButton::OnCreate() {
  MyDynamicScrollPoint = GetNode().Get<SimpleUI::ScrollExtensions::DynamicScrollPoint>();
  GetNode().Get<Engine::Button>()->onClick.Subscribe(this, &SelectCharacterButton::OnClick);
}

void SelectCharacterButton::OnClick() {
  if (OrvikCore::ScreenLoader::instance->IsLoadingScreen()) return;
  SelectCharacterManager& carousel = *SelectCharacterManager::Instance;
  const auto* current = carousel.MyScrollFocusController().GetCurrentItem();
  if (current != MyDynamicScrollPoint.Get()) {
    carousel.PlaySwipeSound(current, *MyDynamicScrollPoint);
    FocusOnMe();
  } else if (_characterKind != CharacterKind::None) {
    // A card whose kind is None can be brought to the centre, but a tap there chooses nothing.
    carousel.Select(_characterKind);
  }
}

void SelectCharacterButton::FocusOnMe() {
  SelectCharacterManager::Instance->MyScrollFocusController().MoveTo(MyDynamicScrollPoint);
}

bool SelectCharacterButton::IsCenteredAt(Engine::Vec2 position) const {
  // Positions from 0 to 1 span the gaps between cards, one fewer than the cards: with 5 of them,
  // 0.5 * 4 gives sibling 2.
  const int lastIndex = GetNode().Parent()->ChildCount() - 1;
  return std::lround(position.x * lastIndex) == GetNode().SiblingIndex();
}
