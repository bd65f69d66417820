#include <algorithm>

#include "device/DeviceError.h"
#include "device/Phone.h"
#include "engine/storage/Settings.h"
#include "framework/platform/IOSOrvikAPI.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "library/catalogue/LibraryDataManager.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::Library {
namespace {

/// Followed by a game's id: makes an editor run believe that it is installed.
constexpr const char* EDITOR_INSTALLED_KEY = "OrvikCore_Editor_InstalledGame_";

std::optional<bool> AskAndroid(const LibraryGame& game) {
  const std::string package = game.GetBundleId();
  if (package.empty()) {
    Utils::SystemLogError("packagename is null or empty for gameId[{}]", game.id);
    return std::nullopt;
  }
  try {
    return Device::Phone::Current().GetPackageManager().IsInstalled(package);
  } catch (const Device::DeviceError&) {
    return false;
  }
}

std::optional<bool> AskIOS(const LibraryGame& game) {
  const std::string& urlScheme = game.platforms.ios.urlScheme;
  if (!urlScheme.empty()) return IOSOrvikAPI::IsGameInstalled(urlScheme);
  Utils::SystemLogError("urlScheme is null or empty for gameId[{}]", game.id);
  return std::nullopt;
}

}  // namespace

bool LibraryDataManager::IsGameInstalled(int gameId) {
  if (LibraryGame::IsGameBundle(gameId)) return false;
  if (const auto cached = _cachedIsGameInstalled.find(gameId); cached != _cachedIsGameInstalled.end()) {
    return cached->second;
  }
  const std::optional<bool> isInstalled = AskWhetherInstalled(gameId);
  if (isInstalled) _cachedIsGameInstalled[gameId] = *isInstalled;
  return isInstalled.value_or(false);
}

std::optional<bool> LibraryDataManager::AskWhetherInstalled(int gameId) const {
  if (gameId == SettingsManager::Instance->MainSettings().gameId) return true;
  if (Utils::IsEditor()) return Engine::Settings::GetInt(EDITOR_INSTALLED_KEY + std::to_string(gameId)) == 1;
  const LibraryGame* game = _currentData.GetGame(gameId);
  if (!game) return std::nullopt;
  return Utils::IsIOS() ? AskIOS(*game) : AskAndroid(*game);
}

bool LibraryDataManager::IsGameBundleInstalled(int gameBundleId) {
  if (!LibraryGame::IsGameBundle(gameBundleId)) return false;
  const auto [entry, isNew] = _cachedIsGameBundleInstalled.try_emplace(gameBundleId, false);
  if (isNew) {
    const LibraryGame* bundle = _currentData.GetGame(gameBundleId);
    entry->second = bundle && !bundle->games.empty() &&
                    std::ranges::all_of(bundle->games, [this](int member) { return IsGameInstalled(member); });
  }
  return entry->second;
}

std::vector<int> LibraryDataManager::GetInstalledGames() {
  if (!_cachedInstalledGames) {
    _cachedInstalledGames.emplace();
    for (const LibraryGame& game : _currentData.games) {
      if (IsGameInstalled(game.id)) _cachedInstalledGames->push_back(game.id);
    }
  }
  return *_cachedInstalledGames;
}

int LibraryDataManager::GetInstalledGamesCount() {
  return static_cast<int>(
      std::ranges::count_if(_currentData.games, [this](const LibraryGame& game) { return IsGameInstalled(game.id); }));
}

void LibraryDataManager::ClearInstalledGamesCaches() {
  _cachedIsGameInstalled.clear();
  _cachedIsGameBundleInstalled.clear();
  _cachedInstalledGames.reset();
}

}  // namespace OrvikCore::Library
