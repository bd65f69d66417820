#pragma once

#include <optional>

#include "library/pages/CreativePage.h"
#include "library/pages/PageLists.h"

namespace OrvikCore::Creative {

/// The page of the bundle that a creative promotes. It stays open after its store page has opened.
class CreativeLibraryGameBundleWindow final : public CreativePage {
 public:
  /// None when the catalogue lacks the bundle, or while such a page is open.
  static CreativeLibraryGameBundleWindow* Create(int gameBundleId, CreativeModelPtr creativeModel);

  void Describe(Engine::Fields& fields) override;

 private:
  void Init(const Library::LibraryGame& gameBundle, CreativeModelPtr creativeModel);
  void OnCTAButtonClick() override;

  Library::MembersList _members;
  std::optional<Library::LibraryGame> _gameBundle;
};

}  // namespace OrvikCore::Creative
