/*
 * Takes a picture of the room without its controls and shows it in a frame that slides in. The
 * camera button leads to a snapshot that the player saves or discards, after which the frame
 * slides out and the room is back. The home button sets `_isGameOver`, which sends the same
 * routines down another path: the picture is also stored through the file manager, and a second
 * pair of buttons appears. `_texture` holds the picture from the capture until the frame has slid
 * out.
 */
#include "BackgroundMaker/overlays/BackgroundMakerScreenshotManager.h"

#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/buttons/AnimatedButtonBase.h"
#include "device/Phone.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scenes.h"
#include "framework/files/FileManager.h"
#include "game/state/GameConstants.h"

namespace BackgroundMaker {

using namespace Engine;

namespace {

constexpr float FLASH_FADE_TIME = 0.1f, FLASH_TIME = 0.3f;
constexpr float DIM_TIME = 0.5f, DIMMED_ALPHA = 0.5f;
constexpr float SLIDE_TIME = 0.5f;

/// From the alpha that it has, to `alpha`.
void FadeTo(Image& image, float alpha, float time, Callback<> onComplete = {}) {
  GeneralUtils::Fade(
      image, true,
      {.time = time, .minValue = image.GetColor().a, .maxValue = alpha, .onCompleteAction = std::move(onComplete)});
}

}  // namespace

void BackgroundMakerScreenshotManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("canvas", _canvas);
  fields("whiteCover", _whiteCover);
  fields("clickBlocker", _clickBlocker);
  fields("mask", _mask);
  fields("screenshot", _screenshot);
  fields("downloadButton", _downloadButton);
  fields("trashButton", _trashButton);
  fields("gUICanvas", _gUICanvas);
  fields("gameOverDownloadButton", _gameOverDownloadButton);
  fields("gameOverPlayAgainButton", _gameOverPlayAgainButton);
  fields.Operation("DownloadButton", this, &BackgroundMakerScreenshotManager::DownloadButton);
  fields.Operation("TrashButton", this, &BackgroundMakerScreenshotManager::TrashButton);
  fields.Operation("PlayAginButton", this, &BackgroundMakerScreenshotManager::PlayAginButton);
}

void BackgroundMakerScreenshotManager::Init() {
  // The canvases are fitted first so that the frame takes the fitted size.
  Canvas::FitAll();
  _mask->SetSize(_canvas->Size());
  // The frame's resting place, to which `AnimateMaskOut` returns it; it has to be read before the
  // first slide.
  _canvasMaskInitialYPosition = _mask->Position().y;
  AnimatedButtonBase::OnButtonClickAction.Subscribe(this, &BackgroundMakerScreenshotManager::OnButtonClick);
}

void BackgroundMakerScreenshotManager::OnButtonClick(ButtonType buttonType) {
  if (buttonType == ButtonType::Home) GameOver();
  if (buttonType == ButtonType::Camera) StartRoutine(TakeScreenshot());
}

void BackgroundMakerScreenshotManager::GameOver() {
  // Set before the routine starts, because the routine and `SetButtonsInteractable` choose their
  // path by it.
  _isGameOver = true;
  _mask->SetLocalRotation(0);
  _downloadButton->GetNode().Destroy();
  _trashButton->GetNode().Destroy();
  StartRoutine(TakeScreenshot());
}

Routine BackgroundMakerScreenshotManager::TakeScreenshot() {
  OnTakeScreenshotAction();
  GeneralUtils::PlaySound("Take Screenshot");
  // The controls are switched off and the frame is left to finish, so that the captured picture
  // shows the room without them.
  _gUICanvas->SetEnabled(false);
  co_await EndOfFrame();
  _texture = Texture::Create(CaptureScreen());
  _gUICanvas->SetEnabled(true);
  _screenshot->SetSprite(Sprite::Create(_texture));
  co_await OnCompleteTakingScreenshot();
}

Routine BackgroundMakerScreenshotManager::OnCompleteTakingScreenshot() {
  co_await FlashWhiteCover();
  SetButtonsInteractable(true);
  const Tween::Options slide{.time = SLIDE_TIME, .ease = Ease::OutBack};
  Tween::MoveTo(_mask, Tween::Y(0), slide);
  // A camera snapshot stops here and waits for a button. On leaving, the picture is stored without
  // asking.
  if (!_isGameOver) co_return;
  OrvikCore::FileManager::Instance->ReplaceTexture(GameConstants::MY_PIZZERIA_SCREENSHOT_NAME, _texture);
  GeneralUtils::SlideToAnchoredY(_gameOverDownloadButton->GetNode(), GAME_OVER_BUTTONS_Y_LOCAL_POSITION, slide);
  GeneralUtils::SlideToAnchoredY(_gameOverPlayAgainButton->GetNode(), GAME_OVER_BUTTONS_Y_LOCAL_POSITION, slide);
}

Routine BackgroundMakerScreenshotManager::FlashWhiteCover() {
  _whiteCover->SetEnabled(true);
  FadeTo(*_whiteCover, 1, FLASH_FADE_TIME);
  // Counted from the start of the fade: 0.1 s to turn white, then about 0.2 s of full white.
  co_await Seconds(FLASH_TIME);
  // Starts under the white cover and outlasts this routine: dimming takes 0.5 s, the cover's fade
  // only 0.1 s.
  FadeClickBlocker(true, DIM_TIME);
  FadeTo(*_whiteCover, 0, FLASH_FADE_TIME);
  co_await Seconds(FLASH_FADE_TIME);
  // One frame more than the fade's own time, so that the fade can take its last step before the
  // cover is switched off.
  co_await NextFrame();
  _whiteCover->SetEnabled(false);
}

void BackgroundMakerScreenshotManager::FadeClickBlocker(bool value, float animationTime) {
  // Enabled in both directions, since a fade to 0 has to stay visible while it runs; the callback
  // then switches the image off.
  _clickBlocker->SetEnabled(true);
  FadeTo(*_clickBlocker, value ? DIMMED_ALPHA : 0, animationTime,
         {this, [this, value] { _clickBlocker->SetEnabled(value); }});
}

void BackgroundMakerScreenshotManager::SetButtonsInteractable(bool isInteractable) {
  Button* keep = _isGameOver ? _gameOverDownloadButton : _downloadButton;
  Button* leave = _isGameOver ? _gameOverPlayAgainButton : _trashButton;
  // Null once `DownloadButton` has destroyed the end screen's button, after which `PlayAginButton`
  // still calls this.
  if (keep) keep->SetInteractable(isInteractable);
  leave->SetInteractable(isInteractable);
}

bool BackgroundMakerScreenshotManager::TrySaveToGallery() const {
  try {
    Device::Gallery& gallery = Device::Phone::Current().GetGallery();
    // The clock's ticks serve as the name, so pictures saved at different times get different
    // names.
    const std::string fileName = std::to_string(Time::LocalTicks());
    return gallery.SaveImageToGallery(_texture->GetPixels(), Application::ProductName, fileName) ==
           Device::Gallery::Permission::Granted;
  } catch (const Device::DeviceError& error) {
    // A device error counts as a refusal: the caller sees false in both cases.
    Log::Error("Gallery SaveImageToGallery Fail: {}", error.what());
    return false;
  }
}

void BackgroundMakerScreenshotManager::DownloadButton() {
  // When the picture was not saved, nothing changes, and the player can try again or choose the
  // other button.
  if (!TrySaveToGallery()) return;
  GeneralUtils::PlaySound("ButtonTap");
  // On the end screen the picture stays and only this button goes, so it cannot be saved twice.
  if (_isGameOver) return _gameOverDownloadButton->GetNode().Destroy();
  SetButtonsInteractable(false);
  AnimateMaskOut();
}

void BackgroundMakerScreenshotManager::TrashButton() {
  SetButtonsInteractable(false);
  AnimateMaskOut();
  GeneralUtils::PlaySound("Trash");
}

void BackgroundMakerScreenshotManager::PlayAginButton() {
  GeneralUtils::PlaySound("ButtonTap");
  SetButtonsInteractable(false);
  Scenes::Load("Home");
}

void BackgroundMakerScreenshotManager::AnimateMaskOut() {
  const auto returnToRoom = [this] {
    // Let go only when the slide is over, so the frame does not turn empty in view.
    _screenshot->SetSprite(nullptr);
    _texture = nullptr;
    FadeClickBlocker(false, DIM_TIME);
    OnReturnFromScreenshotAction();
  };
  Tween::MoveTo(_mask, Tween::Y(_canvasMaskInitialYPosition),
                {.time = SLIDE_TIME, .ease = Ease::InBack, .onComplete = {this, returnToRoom}});
}

}  // namespace BackgroundMaker
