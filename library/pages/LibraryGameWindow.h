#pragma once

#include "library/pages/LibraryPage.h"
#include "library/pages/PageLists.h"

namespace OrvikCore::Library {

/// A game's page in the library scene. Its button starts the game, or leads through the gate to the store.
class LibraryGameWindow final : public LibraryPage {
 public:
  void Show(int gameId, int referrerSectionId);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnCTAButtonClick() override;

  SkillsList _skills;
  Engine::Ref<Engine::Node> _skillsSection, _skillsCat;
  std::optional<LibraryGame> _game;
};

}  // namespace OrvikCore::Library
