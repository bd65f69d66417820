// The input as the catalogue of games, and the library built from it.
#include "framework/utils/Records.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/scene/LibraryManager.h"
#include "tests/fuzz/Fuzz.h"

using namespace OrvikCore::Library;

void Fuzz::Feed(const std::string& input) {
  LibraryData& data = LibraryDataManager::Instance->CurrentData();
  // The input is read straight into the manager's current data, so the scene opened below shows
  // it. Text that fails to load ends the round here.
  if (!OrvikCore::Utils::TryLoadSerializableClassFromString(input, data)) return;
  // The length stands in for a random choice, which keeps a round repeatable.
  data.Init(/*ignoreTimers=*/input.size() % 2 == 0);
  data.GetFeaturedGame();
  data.RefreshSectionsIfNeeded();
  if (!IsToBeShown(input, 16)) return;

  LibraryManager::OpenScene(LibraryType::Regular, Engine::LoadMode::Single);
  Run(6);
  // The check for an empty list also keeps the modulo below from dividing by zero.
  if (LibraryManager::Instance && !data.games.empty()) {
    LibraryManager::Instance->ShowGameWindow(data.games[input.size() % data.games.size()].id, 0);
  }
  Run(4);
  Look();
  Game().Load("Home");
}
