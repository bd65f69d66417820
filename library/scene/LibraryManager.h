#pragma once

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "cloud/analytics/EventType.h"
#include "cloud/analytics/UserActionModel.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/ScrollRect.h"
#include "library/catalogue/LibraryGame.h"
#include "shell/sound/SoundManager.h"

namespace OrvikCore::Library {

class LibraryFeaturedSectionBase;
class LibraryGameBundleWindow;
class LibraryGameWindow;

/// Runs the scene "Library", which shows the maker's other games: builds it from the catalogue, hands out its pictures,
/// opens its pages, and keeps the game silent meanwhile.
class LibraryManager final : public Engine::Component {
 public:
  /// The one channel that stays audible.
  static constexpr int SOUND_CHANNEL = SoundManager::FRAMEWORK_CHANNEL;
  /// Stands for the featured section where a section's id is asked for.
  static constexpr int FEATURED_SECTION_ID = -1;

  static inline Engine::Ref<LibraryManager> Instance;
  static inline Engine::Event<> OnSceneOpen, OnSceneClose;

  /// The only way to open the scene: in place of the current one, or over it.
  static void OpenScene(LibraryType libraryType, Engine::LoadMode loadSceneMode);
  /// True from `OpenScene` on, which is before there is an instance.
  static bool IsSceneOpen() { return _isSceneOpen; }
  static LibraryType CurrentLibraryType() { return _currentLibraryType; }

  static void PlaySound(const std::string& soundName);
  /// Ends a mute of someone else's. Under an open library the game stays silent.
  static void RestoreGameSound();

  /// The scene goes at the end of this frame.
  void CloseScene();
  bool IsSceneClosing() const { return _isSceneClosing; }

  /// Opens the page of a game or of a bundle.
  void ShowGameWindow(int gameId, int referrerSectionId);
  void OnGameWindowClose();
  const LibraryGame* GetCurrentlyShownFeaturedGame() const;

  /// Reports each event of each action once in an opening of the scene.
  void SendAnalyticsEventIfNeeded(Analytics::LibraryEventType libraryEventType,
                                  const std::optional<UserActionModel>& userActionModel);

  // Pictures, in Textures.cpp. One leaves memory when the last image of the scene lets go of it.

  /// While a texture is counted here, the scene leaves it in memory.
  static void IncrementTextureOutsideOfSceneRefCount(const std::string& textureName);
  static void DecrementTextureOutsideOfSceneRefCount(const std::string& textureName);

  /// Shows a picture that the catalogue's manager has fetched or is fetching, and gives its texture's name. When
  /// `isStillWanted` says no by the time it arrives, the image is left alone and `onFinish` is told false.
  std::string AssignTextureToImage(Engine::Image* image, const std::string& url, std::function<void(bool)> onFinish,
                                   std::function<bool()> isStillWanted = {});
  void AddTextureUsageForImage(const std::string& textureName, const Engine::Image* image);
  void RemoveTextureUsageForImage(const std::string& textureName, Engine::Image* image);
  bool IsPointInsideLoadingTextureAreaBounds(Engine::Vec2 point) const;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(BuildContent()); }
  void OnDestroy() override;
  bool OnBackButton();
  void OnBackButtonClick();
  void LeaveScene();

  // In Content.cpp.
  void FitCanvas() const;
  Engine::Routine BuildContent();
  void InitFeaturedSection();
  void InitSpacing(float height) const;
  void InitSections() const;
  void FreezeLayout() const;

  static void FreeTextureUnlessHeld(const std::string& textureName);
  void FreeTextures();

  static inline bool _isSceneOpen = false;
  static inline LibraryType _currentLibraryType = LibraryType::Regular;
  static inline Engine::LoadMode _currentLoadSceneMode = Engine::LoadMode::Single;
  static inline std::string _previousSceneName;
  static inline std::unordered_map<std::string, int> _texturesRefCountOutsideOfScene;

  Engine::Ref<Engine::Canvas> _canvas;
  Engine::Ref<Engine::ScrollRect> _scrollRect;
  Engine::Ref<LibraryFeaturedSectionBase> _featuredSection;
  Engine::Ref<LibraryGameWindow> _gameWindow;
  Engine::Ref<LibraryGameBundleWindow> _gameBundleWindow;

  Engine::Rect _loadingTexturesAreaBounds;
  /// The images only serve as keys.
  std::unordered_map<std::string, std::set<const Engine::Image*>> _textureNameForImageUsages;
  std::set<std::tuple<Analytics::LibraryEventType, UserActionType, int, int>> _sentAnalyticsEvents;
  bool _isSceneClosing = false;
};

}  // namespace OrvikCore::Library
