/*
 * Picks at most one badge for a game and dresses the tile with it. BadgeOf makes the choice from
 * the game's flags and the catalogue, and Init lays out the label, loads the picture and sets the
 * text. The image's node is switched on last, so an early return leaves it as it was.
 */
#include "library/sections/LibraryGameBadge.h"

#include "framework/utils/Resources.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/common/Labels.h"
#include "library/scene/LibraryManager.h"

namespace OrvikCore::Library {
namespace {

constexpr const char* BADGES_FOLDER = "OrvikCore/Library/Badges/";

struct Badge {
  /// Names both the picture and the text.
  const char* key;
  Engine::Vec2 labelPosition;
  float labelRotation;
  Engine::Vec2 labelSize;
};

const Badge NEW{"badge_new", {0, 0}, -20, {89, 50}};
const Badge CHOICE{"badge_choice", {0, 45}, 0, {103, 50}};
const Badge TOP_10{"badge_top10", {0, 33}, 0, {103, 50}};

const Badge* BadgeOf(const LibraryGame& game, LibraryData& data) {
  if (game.isNew) return &NEW;
  if (game.isEditorChoice) return &CHOICE;
  // The top ten place is looked up in the structure of the current library type, so the same game
  // can have this badge in one type and not in another.
  const LibraryStructureBase* structure = data.GetStructure(LibraryManager::CurrentLibraryType());
  return structure && structure->GetGameSectionTypes(game.id).contains(LibrarySection::Type::Top10) ? &TOP_10 : nullptr;
}

}  // namespace

void LibraryGameBadge::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("image", _image);
  fields("text", _text);
}

void LibraryGameBadge::Init(const LibraryGame* game) {
  if (!game) return Utils::SystemLogError("game is null!");
  LibraryData& data = LibraryDataManager::Instance->CurrentData();
  const Badge* badge = BadgeOf(*game, data);
  if (!badge) return;

  Engine::Node& label = _text->GetNode();
  label.SetLocalPosition(badge->labelPosition);
  label.SetLocalRotation(badge->labelRotation);
  label.SetSize(badge->labelSize);

  const auto sprite = Utils::LoadFromResources<Engine::Sprite>(std::string(BADGES_FOLDER) + badge->key);
  // Without the picture the text is not set either, so a label never shows alone.
  if (!sprite) return;
  _image->SetSprite(sprite);
  _image->SetNativeSize();
  SetLabel(*_text, data.GetLocalizationText(badge->key));
  _image->GetNode().SetActive(true);
}

}  // namespace OrvikCore::Library
