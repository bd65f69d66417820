#include <algorithm>

#include "cloud/identity/Blank.h"
#include "framework/files/FileManager.h"
#include "framework/textures/RemoteTexturesGCManager.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "framework/utils/Logging.h"
#include "library/catalogue/LibraryDataManager.h"

namespace OrvikCore::Library {
namespace {

constexpr const char* CLEAN_UP_KEY = "Library";

/// The package holds a copy of what the packaged catalogue names under this address, so that it needs no network.
constexpr std::string_view PACKAGED_ADDRESS = "https://media.orvikgames.example/";
constexpr const char* PACKAGED_FOLDER = "files/media/";

/// Those of the first section first, then among equals those of the second, and so on.
std::vector<const LibraryGame*> GamesInOrderOfSight(const LibraryData& data, const LibraryGame* except) {
  std::vector<const LibraryGame*> games;
  for (const LibraryGame& game : data.games) {
    if (&game != except) games.push_back(&game);
  }
  const auto& sections = data.regularStructure.sections;
  std::for_each(sections.rbegin(), sections.rend(), [&games](const LibrarySection& section) {
    std::ranges::stable_partition(games,
                                  [&section](const LibraryGame* game) { return section.ContainsGame(game->id); });
  });
  return games;
}

void AddIfPackaged(const std::string& url) {
  if (!url.starts_with(PACKAGED_ADDRESS)) return;
  FileManager::Instance->AddPackagedTexture(RemoteTexturesManager::Instance->GetTextureNameForUrl(url),
                                            PACKAGED_FOLDER + url.substr(PACKAGED_ADDRESS.size()));
}

}  // namespace

void LibraryDataManager::AddPackagedTextures() const {
  for (const LibraryGame& game : _currentData.games) {
    for (const auto& url : {game.coverPhotoUrl, game.regularUrl, game.roundUrl, game.iconUrl}) AddIfPackaged(url);
  }
  for (const LibrarySection& section : _currentData.regularStructure.sections) AddIfPackaged(section.iconUrl);
}

// In the order in which they are likely to be seen.
void LibraryDataManager::DownloadGamesTexturesIfNeeded() {
  _requiredTextureNames.clear();
  const LibraryGame* current = GetCurrentGame();
  if (current) DownloadTexture(current->iconUrl);
  const LibraryGame* featured = _currentData.GetFeaturedGame();
  if (featured) {
    for (const auto& url : {featured->coverPhotoUrl, featured->regularUrl, featured->roundUrl, featured->iconUrl}) {
      DownloadTexture(url);
    }
  }

  const std::vector<const LibraryGame*> others = GamesInOrderOfSight(_currentData, featured);
  for (const LibraryGame* game : others) {
    DownloadTexture(game->regularUrl);
    DownloadTexture(game->roundUrl);
  }
  for (const LibraryGame* game : others) {
    if (game != current) DownloadTexture(game->iconUrl);
    DownloadTexture(game->coverPhotoUrl);
  }
  for (const LibrarySection& section : _currentData.regularStructure.sections) DownloadTexture(section.iconUrl);
}

void LibraryDataManager::DownloadTexture(const std::string& url) {
  if (IsBlank(url)) return;
  ++_textureDownloadsInProgressCount;
  const auto onFinish = [self = Engine::Ref(this)](RemoteTexturesManager::ResultType result) {
    if (!self) return;
    --self->_textureDownloadsInProgressCount;
    if (result == RemoteTexturesManager::ResultType::Failure) ++self->_textureDownloadsFailureCount;
  };
  _requiredTextureNames.insert(
      RemoteTexturesManager::Instance->DownloadTextureIfNeeded(url, onFinish, /*isSharedTexture=*/true));
}

void LibraryDataManager::UpdateRemoteTexturesGC() {
  if (_requiredTextureNames.empty()) return Utils::SystemLogError("_requiredTextureNames.Count == 0");
  RemoteTexturesGC::RemoteTexturesGCManager::SetRequeredTextues(CLEAN_UP_KEY, std::exchange(_requiredTextureNames, {}),
                                                                /*areSharedTextures=*/true);
}

}  // namespace OrvikCore::Library
