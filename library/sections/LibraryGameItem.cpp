/*
 * Fills a tile from a game and, on a click, opens the game window with the game's id and the
 * section's id. Init keeps its own copy of the game, so OnClick does not depend on the caller's
 * pointer.
 */
#include "library/sections/LibraryGameItem.h"

#include "framework/utils/Logging.h"
#include "library/catalogue/LibraryUtils.h"
#include "library/scene/LibraryManager.h"

namespace OrvikCore::Library {

void LibraryGameItem::Describe(Engine::Fields& fields) {
  ButtonBase::Describe(fields);
  fields("playButton", _playButton);
  fields("shadow", _shadow);
  fields("item", _item);
}

void LibraryGameItem::Init(const LibraryGame* game, LibraryGame::AppearanceType appearanceType, int sectionId) {
  if (!game) return Utils::SystemLogError("game is null!");
  if (!_item) _item = GetNode().Get<LibraryTextureComponent>();
  if (!_item) return Utils::SystemLogError("No LibraryItem found!");
  _game = *game;
  _sectionId = sectionId;

  if (const std::string url = game->GetScrollItemTextureUrl(appearanceType); !url.empty()) _item->SetTexture(url);
  // For other library types the button's node keeps the state that it came with. The shadow below
  // is only ever switched off, never on.
  if (LibraryManager::CurrentLibraryType() == LibraryType::Regular) {
    _playButton->SetActive(LibraryUtils::IsGameInstalled(game->id));
  }
  if (_shadow && game->IsGameBundle()) _shadow->SetActive(false);
}

void LibraryGameItem::OnClick() {
  if (!_game) return Utils::SystemLogError("game is null!");
  LibraryManager::PlaySound(SoundManager::BUTTON_CLICK);
  LibraryManager::Instance->ShowGameWindow(_game->id, _sectionId);
}

}  // namespace OrvikCore::Library
