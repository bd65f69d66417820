#include "library/Connections.h"

#include "cloud/Catalogue.h"
#include "framework/media/TextureComponent.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/scene/LibraryManager.h"
#include "shell/home/HomeLayout.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Library {

void ConnectLibrary(LibraryDataManager& manager) {
  using MediaGeneric::TextureComponent;
  using OrvikCloud::Catalogue;

  const Engine::Ref<LibraryDataManager> data = &manager;
  Catalogue::IsReady = HomeLayout::IsCatalogueReady = [data] { return data && data->IsReady(); };
  Catalogue::IsGameInReview = [data] { return !data || data->IsGameInReview(); };
  Catalogue::ShouldSendAnalyticsEvents = [data] { return data && data->ShouldSendAnalyticsEvents(); };
  Catalogue::GetInstalledGames = [data] { return data ? data->GetInstalledGames() : std::vector<int>(); };
  Catalogue::PublishTimestamp = [data]() -> std::optional<int64_t> {
    if (!data || !data->HasData()) return std::nullopt;
    return data->CurrentData().publishTimestamp;
  };

  Catalogue::CurrentLibraryType = LibraryManager::CurrentLibraryType;
  WindowManager::IsLibrarySceneOpen = LibraryManager::IsSceneOpen;
  TextureComponent::OnTextureHeld.Subscribe(&manager, LibraryManager::IncrementTextureOutsideOfSceneRefCount);
  TextureComponent::OnTextureReleased.Subscribe(&manager, LibraryManager::DecrementTextureOutsideOfSceneRefCount);
}

}  // namespace OrvikCore::Library
