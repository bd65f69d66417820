#pragma once

#include <optional>

#include "library/creative/ICreativePopup.h"
#include "library/pages/CreativePage.h"
#include "library/pages/PageLists.h"

namespace OrvikCore::Creative {

/// The page of the game that a creative promotes. It closes once the game or its store page has opened.
class CreativeLibraryGameWindow final : public CreativePage, public ICreativePopup {
 public:
  /// None when the catalogue lacks the game, or while such a page is open.
  static CreativeLibraryGameWindow* Create(int gameId, CreativeModelPtr creativeModel);

  CreativeModelPtr MyCreativeModel() const override { return _creativeModel; }

  void Describe(Engine::Fields& fields) override;

 private:
  void Init(const Library::LibraryGame& game, CreativeModelPtr creativeModel);
  void OnCTAButtonClick() override;

  Library::SkillsList _skills;
  std::optional<Library::LibraryGame> _game;
};

}  // namespace OrvikCore::Creative
