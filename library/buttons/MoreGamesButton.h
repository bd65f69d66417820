#pragma once

#include <optional>
#include <string>

#include "cloud/analytics/EventType.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "framework/media/TextureLoading.h"
#include "library/catalogue/LibraryGame.h"
#include "shell/home/SlideInButton.h"

namespace OrvikCore {

/// Shows the featured game's round picture, and opens the library. It stays hidden until the catalogue is ready.
class MoreGamesButton final : public SlideInButton {
 public:
  /// How the library's scene is loaded.
  enum class Type { ChangeScene = 0, AdditiveScene = 1 };

  static inline Engine::Event<> OnClickAction;

  void OnClick() override;
  void SendAnalyticsEvent(Analytics::LibraryEventType eventType) const;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void StartInit() override { StartRoutine(Init()); }
  Engine::Routine Init();
  Engine::Routine LoadIcon();
  void ShowPicture(const std::string& textureName);
  void OnPictureFailed();
  void SetVisible(bool isVisible);

  Type _type = Type::ChangeScene;
  Engine::Ref<Engine::Image> _moreGamesImage, _logo;
  Engine::Ref<TextureLoading> _textureLoading;
  /// The caption on Android.
  Engine::SpritePtr _moreGamesLogo;
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  /// The shared texture shown, which the library must not release meanwhile.
  std::string _usedTextureName;
  std::optional<Library::LibraryGame> _game;
};

}  // namespace OrvikCore
