#pragma once

#include "library/pages/LibraryPage.h"
#include "library/pages/PageLists.h"

namespace OrvikCore::Library {

/// A bundle's page in the library scene. Its button leads through the gate to the store.
class LibraryGameBundleWindow final : public LibraryPage {
 public:
  void Show(int gameBundleId, int referrerSectionId);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnCTAButtonClick() override;

  MembersList _members;
  Engine::Ref<Engine::Node> _gameBundleIconParent;
  std::optional<LibraryGame> _gameBundle;
};

}  // namespace OrvikCore::Library
