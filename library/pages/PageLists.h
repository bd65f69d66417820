#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "library/catalogue/LibraryGame.h"

namespace OrvikCore::Library {

// The lower part of a page, in the library scene and in a creative's window alike. Each lists its fields among those of
// its page.

/// What a game trains.
class SkillsList final {
 public:
  void Show(const LibraryGame& game) const;
  void Describe(Engine::Fields& fields);

 private:
  /// A row that grows with its chips, and is scaled down when it outgrows its parent.
  Engine::Ref<Engine::Node> _skillsParent;
  Engine::TemplatePtr _skillTemplate;
  Engine::Ref<Engine::Text> _skillsTitle;
};

/// The icons of a bundle's games.
class MembersList final {
 public:
  /// Where the icons go when there are `amount` of them.
  struct IconsLayout {
    void Describe(Engine::Fields& fields);

    int amount = 0;
    std::vector<Engine::Vec2> positions;
    std::vector<float> scales, rotations;
    float sectionYAnchoredPosition = 0;
    Engine::Vec2 parentPosition{0};
    float parentScale = 1;
  };

  void Show(const LibraryGame& gameBundle) const;
  void Describe(Engine::Fields& fields);

 private:
  void ApplyIconsLayout() const;

  Engine::Ref<Engine::Node> _gamesParent, _gamesSection;
  /// Has a `BundleMember` on its root.
  Engine::TemplatePtr _memberTemplate;
  Engine::Ref<Engine::Text> _gamesTitle;
  std::vector<IconsLayout> _iconsLayouts;
};

/// None, with an error line, unless the id is that of a game or bundle in the catalogue.
const LibraryGame* FindGameForPage(int gameId);
/// The same for bundles only.
const LibraryGame* FindBundleForPage(int gameBundleId);

}  // namespace OrvikCore::Library
