/*
 * Fills the lower part of a page from a catalogue entry: chips for a game's skills, or icons for a
 * bundle's games. Both lists work in the same order: clear the old children, log what exceeds the
 * cap, instantiate the template once for each item kept, and only then fit the result by measuring
 * or counting the children. Texts and entries come from the current data of the
 * `LibraryDataManager` instance, which must therefore exist. The two look-ups give a null pointer
 * after logging, so callers have to check.
 */
#include "library/pages/PageLists.h"

#include <algorithm>
#include <span>

#include "engine/ui/layout/Layout.h"
#include "framework/utils/Children.h"
#include "framework/utils/Logging.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/common/Labels.h"
#include "library/pages/BundleMembers.h"
#include "library/pages/LibrarySkillItem.h"

namespace OrvikCore::Library {
namespace {

using Engine::Node;

/// More than there are skills, or layouts of icons. It keeps a faulty catalogue from stalling the frame.
constexpr size_t MAX_ITEMS = 12;

const LibraryData& Catalogue() { return LibraryDataManager::Instance->CurrentData(); }

// Views the first `MAX_ITEMS` entries without copying them, so the vector has to outlive the span.
template <class T>
std::span<const T> ItemsToShow(const std::vector<T>& items) {
  return {items.data(), std::min(items.size(), MAX_ITEMS)};
}

// With 15 items 12 are shown and 3 left out; with 12 or fewer the result is 0, which the callers'
// `if` takes as nothing to report.
template <class T>
size_t ItemsLeftOut(const std::vector<T>& items) {
  return items.size() - ItemsToShow(items).size();
}

}  // namespace

void SkillsList::Describe(Engine::Fields& fields) {
  fields("skillsParent", _skillsParent);
  fields("skillTemplate", _skillTemplate);
  fields("skillsTitle", _skillsTitle);
}

void SkillsList::Show(const LibraryGame& game) const {
  Utils::RemoveChildren(*_skillsParent);
  if (const size_t leftOut = ItemsLeftOut(game.skills)) {
    Utils::SystemLogError("Too many skills! gameId[{}] maxItems[{}] leftOut[{}]", game.id, MAX_ITEMS, leftOut);
  }
  for (GameSkillType skill : ItemsToShow(game.skills)) {
    _skillTemplate->Instantiate<LibrarySkillItem>(_skillsParent)->SetSkillType(skill);
  }
  // Has to follow the loop, since the row's preferred width depends on its chips. With room for
  // 600 and a preferred width of 800 the scale is 0.75; at 400 the `max` holds it at 1, so a short
  // row is not enlarged.
  const float room = _skillsParent->Parent()->Size().x;
  _skillsParent->SetLocalScale(room / std::max(room, Engine::Layout::Measure(*_skillsParent, 0).preferred));
  SetLabel(*_skillsTitle, Catalogue().GetLocalizationText("library_gamepage_skills_title"));
}

void MembersList::IconsLayout::Describe(Engine::Fields& fields) {
  fields("amount", amount);
  fields("positions", positions);
  fields("scales", scales);
  fields("rotations", rotations);
  fields("sectionYAnchoredPosition", sectionYAnchoredPosition);
  fields("parentPosition", parentPosition);
  fields("parentScale", parentScale);
}

void MembersList::Describe(Engine::Fields& fields) {
  fields("gamesParent", _gamesParent);
  fields("gamesSection", _gamesSection);
  fields("memberTemplate", _memberTemplate);
  fields("gamesTitle", _gamesTitle);
  fields("iconsLayouts", _iconsLayouts);
}

void MembersList::Show(const LibraryGame& gameBundle) const {
  Utils::RemoveChildren(*_gamesParent);
  if (const size_t leftOut = ItemsLeftOut(gameBundle.games)) {
    Utils::SystemLogError("Too many games in a bundle! gameBundleId[{}] maxItems[{}] leftOut[{}]", gameBundle.id,
                          MAX_ITEMS, leftOut);
  }
  for (int gameId : ItemsToShow(gameBundle.games))
    _memberTemplate->Instantiate<BundleMember>(_gamesParent)->SetGame(gameId);
  // Counts the children, so it must run after the old icons are removed and the new ones added.
  ApplyIconsLayout();
  SetLabel(*_gamesTitle, Catalogue().GetLocalizationText("library_gamebundlepage_games_title", "Games"));
}

void MembersList::ApplyIconsLayout() const {
  const int amount = _gamesParent->ChildCount();
  // Needs an entry for exactly this number of icons; the first match wins. Without one the section
  // and its parent stay where they were.
  const auto layout = std::ranges::find(_iconsLayouts, amount, &IconsLayout::amount);
  if (layout == _iconsLayouts.end()) return Utils::SystemLogError("layout is null! amount[{}]", amount);
  for (int i = 0; i < amount; ++i) {
    Node& icon = *_gamesParent->Child(i);
    // `at` checks the index, so each of the three lists needs at least `amount` entries.
    icon.SetLocalPosition(layout->positions.at(i));
    icon.SetLocalScale(layout->scales.at(i));
    icon.SetLocalRotation(layout->rotations.at(i));
  }
  _gamesSection->SetAnchoredPosition({0, layout->sectionYAnchoredPosition});
  _gamesParent->SetLocalPosition(layout->parentPosition);
  _gamesParent->SetLocalScale(layout->parentScale);
}

const LibraryGame* FindGameForPage(int gameId) {
  const LibraryGame* game = Catalogue().GetGame(gameId);
  if (!game) Utils::SystemLogError("game is null for gameId[{}]", gameId);
  return game;
}

const LibraryGame* FindBundleForPage(int gameBundleId) {
  // Tells an id of the wrong kind from a bundle that the catalogue lacks, each with its own error
  // line.
  if (!LibraryGame::IsGameBundle(gameBundleId)) {
    Engine::Log::Error("This is not a gameBundleId[{}]", gameBundleId);
    return nullptr;
  }
  const LibraryGame* gameBundle = Catalogue().GetGame(gameBundleId);
  if (!gameBundle) Utils::SystemLogError("gameBundle is null for gameBundleId[{}]", gameBundleId);
  return gameBundle;
}

}  // namespace OrvikCore::Library
