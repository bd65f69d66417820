#pragma once

#include <optional>

#include "library/catalogue/LibraryGame.h"
#include "library/media/LibraryTextureComponent.h"
#include "shell/buttons/ButtonBase.h"

namespace OrvikCore::Library {

/// A game's tile in a section. It opens the game's page.
class LibraryGameItem : public ButtonBase {
 public:
  virtual void Init(const LibraryGame* game, LibraryGame::AppearanceType appearanceType, int sectionId);
  void OnClick() override;

  void Describe(Engine::Fields& fields) override;

 private:
  /// The mark of an installed game.
  Engine::Ref<Engine::Node> _playButton;
  Engine::Ref<Engine::Node> _shadow;
  Engine::Ref<LibraryTextureComponent> _item;
  std::optional<LibraryGame> _game;
  int _sectionId = 0;
};

}  // namespace OrvikCore::Library
