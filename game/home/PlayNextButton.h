#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "game/state/CharacterKind.h"
#include "shell/home/SlideInButton.h"

namespace OrvikCore {

/// Suggests another chef each time the home screen opens, and leads to that chef's card in the carousel.
class PlayNextButton final : public SlideInButton {
 public:
  struct PlayNextState {
    void Describe(Engine::Fields& fields);

    /// The chef suggested last.
    CharacterKind lastCharacter = CharacterKind::Sweet;
    /// Those suggested since the list was last emptied.
    std::vector<CharacterKind> charactersHistory;
  };

  void Init();
  void InitNextCharacter();
  void OnClick() override;

  void Describe(Engine::Fields& fields) override;

 private:
  void StartInit() override { Init(); }

  Engine::Ref<Engine::Image> _image;
  CharacterKind _nextCharacterKind = CharacterKind::Sweet;
};

}  // namespace OrvikCore
