#include "library/buttons/MoreGamesButton.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "framework/files/FileManager.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "framework/utils/Sprites.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/scene/LibraryManager.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/sound/SoundManager.h"

namespace OrvikCore {
namespace {

using Analytics::LibraryEventType;
using Library::LibraryDataManager;
using Library::LibraryManager;

constexpr float IMPRESSION_DELAY = 0.25f;
constexpr int NO_GAME = -1;

}  // namespace

void MoreGamesButton::Describe(Engine::Fields& fields) {
  SlideInButton::Describe(fields);
  fields("type", _type);
  fields("moreGamesImage", _moreGamesImage);
  fields("textureLoading", _textureLoading);
  fields("logo", _logo);
  fields("moreGamesLogo", _moreGamesLogo);
}

void MoreGamesButton::OnCreate() {
  SlideInButton::OnCreate();
  _canvasGroup = GetNode().GetOrAdd<Engine::CanvasGroup>();
  SetVisible(false);
  if (Utils::IsAndroid()) {
    _logo->SetSprite(_moreGamesLogo);
    _logo->SetNativeSize();
  }
}

void MoreGamesButton::OnDestroy() {
  if (!_usedTextureName.empty()) LibraryManager::DecrementTextureOutsideOfSceneRefCount(_usedTextureName);
}

void MoreGamesButton::SetVisible(bool isVisible) {
  _canvasGroup->alpha = isVisible ? 1 : 0;
  _canvasGroup->blocksRaycasts = isVisible;
}

Engine::Routine MoreGamesButton::Init() {
  MoveOut();
  co_await LoadIcon();
  SlideIn();
  co_await Engine::NextFrame();
  SetVisible(true);
  co_await Engine::Seconds(IMPRESSION_DELAY);
  SendAnalyticsEvent(LibraryEventType::WidgetImpression);
}

Engine::Routine MoreGamesButton::LoadIcon() {
  co_await Engine::Until([] { return LibraryDataManager::Instance->IsReady(); });
  const Library::LibraryGame* game = LibraryDataManager::Instance->CurrentData().GetFeaturedGame();
  if (!game) co_return Utils::SystemLogError("game is null!");
  _game = *game;

  _textureLoading->Show();
  _moreGamesImage->SetEnabled(false);
  RemoteTexturesManager::Instance->RequestTexture(
      _game->roundUrl, Engine::Callback<const std::string&>(this, &MoreGamesButton::ShowPicture),
      Engine::Callback<>(this, &MoreGamesButton::OnPictureFailed));
}

void MoreGamesButton::ShowPicture(const std::string& textureName) {
  if (!_moreGamesImage) return;
  _textureLoading->Hide();
  Engine::TexturePtr texture;
  if (!FileManager::Instance->TryLoadSharedTexture(textureName, texture)) {
    Utils::SystemLogError("Failed to load shared texture with name[{}] iconUrl[{}]", textureName, _game->iconUrl);
    return;
  }
  _usedTextureName = textureName;
  LibraryManager::IncrementTextureOutsideOfSceneRefCount(textureName);

  Engine::Node& picture = _moreGamesImage->GetNode();
  const float frameWidth = picture.Size().x;
  _moreGamesImage->SetSprite(Utils::CreateSprite(texture));
  _moreGamesImage->SetNativeSize();
  // Whatever resolution the service chose, the picture fills its frame.
  picture.SetLocalScale(frameWidth / picture.Size().x);
  _moreGamesImage->SetEnabled(true);
}

void MoreGamesButton::OnPictureFailed() {
  _textureLoading->Hide();
  Utils::SystemLogError("Failed to download shared texture with iconUrl[{}]", _game->iconUrl);
}

void MoreGamesButton::OnClick() {
  if (ScreenLoader::instance->IsLoadingScreen()) return;
  SoundManager::instance->Play(SoundManager::BUTTON_CLICK);
  SendAnalyticsEvent(LibraryEventType::WidgetClick);
  LibraryManager::OpenScene(Library::LibraryType::Regular,
                            _type == Type::ChangeScene ? Engine::LoadMode::Single : Engine::LoadMode::Additive);
  OnClickAction();
}

void MoreGamesButton::SendAnalyticsEvent(LibraryEventType eventType) const {
  auto& analytics = *Analytics::AnalyticsManager::Instance;
  analytics.AddLibraryEventToBatch(
      eventType,
      Library::UserActionModel(Library::UserActionType::OpenScene, static_cast<int>(analytics.CurrentSceneName()),
                               _game ? _game->id : NO_GAME, Library::LibraryType::Regular));
}

}  // namespace OrvikCore
