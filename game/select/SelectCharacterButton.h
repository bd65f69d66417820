#pragma once

#include "game/state/CharacterKind.h"
#include "shell/toolkit/scroll/ScrollPoint.h"

/// A card of the carousel. A tap brings it to the centre, and a tap there chooses it.
class SelectCharacterButton : public Engine::Component {
 public:
  CharacterKind MyCharacterKind() const { return _characterKind; }

  void OnClick();
  void FocusOnMe();

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<SimpleUI::ScrollExtensions::DynamicScrollPoint> MyDynamicScrollPoint;

 protected:
  void OnCreate() override;
  /// Whether this card is the one in the centre at a normalised scroll position.
  bool IsCenteredAt(Engine::Vec2 position) const;

 private:
  CharacterKind _characterKind = CharacterKind::None;
};
