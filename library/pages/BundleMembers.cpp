/*
 * Finds a game in the current catalogue data and passes its icon address to LoadIcon, which each
 * subclass answers with its own kind of texture component.
 */
#include "library/pages/BundleMembers.h"

#include "framework/utils/Logging.h"
#include "library/catalogue/LibraryDataManager.h"

namespace OrvikCore {

void Library::BundleMember::SetGame(int gameId) {
  const LibraryGame* game = LibraryDataManager::Instance->CurrentData().GetGame(gameId);
  // A missing game is passed over silently, whereas a game without an icon address is logged.
  if (!game) return;
  if (game->iconUrl.empty()) return Utils::SystemLogError("iconUrl is null or empty for gameId[{}]", gameId);
  LoadIcon(game->iconUrl);
}

void Library::LibraryGameBundleGameItem::Describe(Engine::Fields& fields) {
  BundleMember::Describe(fields);
  fields("textureComponent", _textureComponent);
}

void Creative::CreativeLibraryGameBundleGameItem::Describe(Engine::Fields& fields) {
  BundleMember::Describe(fields);
  fields("textureComponent", _textureComponent);
}

}  // namespace OrvikCore
