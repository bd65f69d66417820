#pragma once

#include "BackgroundMaker/buttons/ButtonType.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/Button.h"

namespace BackgroundMaker {

/// Photographs the room: for the camera button, as a snapshot to keep or throw away; and on leaving, as the picture
/// that the carousel shows.
class BackgroundMakerScreenshotManager final : public Engine::Component {
 public:
  static inline Engine::Event<> OnTakeScreenshotAction;
  static inline Engine::Event<> OnReturnFromScreenshotAction;

  void Init();

  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr float GAME_OVER_BUTTONS_Y_LOCAL_POSITION = -183;

  void OnButtonClick(ButtonType buttonType);
  void GameOver();
  Engine::Routine TakeScreenshot();
  Engine::Routine OnCompleteTakingScreenshot();
  Engine::Routine FlashWhiteCover();
  void FadeClickBlocker(bool value, float animationTime);
  void SetButtonsInteractable(bool isInteractable);
  void AnimateMaskOut();
  bool TrySaveToGallery() const;

  void DownloadButton();
  void TrashButton();
  void PlayAginButton();

  Engine::Ref<Engine::Node> _canvas;
  Engine::Ref<Engine::Image> _whiteCover, _clickBlocker;
  /// The frame round the picture.
  Engine::Ref<Engine::Node> _mask;
  Engine::Ref<Engine::Image> _screenshot;
  Engine::Ref<Engine::Button> _downloadButton, _trashButton;
  Engine::Ref<Engine::Canvas> _gUICanvas;
  Engine::Ref<Engine::Button> _gameOverDownloadButton, _gameOverPlayAgainButton;
  float _canvasMaskInitialYPosition = 0;
  Engine::TexturePtr _texture;
  bool _isGameOver = false;
};

}  // namespace BackgroundMaker
