/*
 * Plays a film on the carousel card while it is centred, and covers the wait for it with a still.
 * Each end of a scroll move decides whether the film starts, goes on or pauses. A saved
 * screenshot, if there is one, is shown until the film first runs.
 */
#include "game/select/SelectMyPizzeriaButton.h"

#include "framework/files/FileManager.h"
#include "game/state/GameConstants.h"
#include "shell/toolkit/scroll/EasedScrollRectMover.h"

using SimpleUI::ScrollExtensions::EasedScrollRectMover;

void SelectMyPizzeriaButton::Describe(Engine::Fields& fields) {
  SelectCharacterButton::Describe(fields);
  fields("videoPlayer", _videoPlayer);
  fields("videoOutput", _videoOutput);
  fields("firstFrame", _firstFrame);
  fields("mask", _mask);
  fields("screenshot", _screenshot);
}

void SelectMyPizzeriaButton::OnFirstFrame() {
  _maskRectTransform = &_mask->GetNode();
  _videoPlayer->OnPrepared.Subscribe(this, &SelectMyPizzeriaButton::OnPrepareCompleted);
  EasedScrollRectMover::OnEndAnimationAction.Subscribe(this, &SelectMyPizzeriaButton::OnEndAnimation);
  LoadScreenshot();
  _mask->SetEnabled(true);
}

void SelectMyPizzeriaButton::OnDisable() {
  if (_firstFrame) _firstFrame->SetActive(true);
}

void SelectMyPizzeriaButton::LoadScreenshot() {
  Engine::TexturePtr room;
  _isScreenshot = OrvikCore::FileManager::Instance->TryLoadTexture(GameConstants::MY_PIZZERIA_SCREENSHOT_NAME, room);
  if (!_isScreenshot) {
    // The image is gone from here on, so PlayVideo checks _isScreenshot before it touches it.
    _screenshot->GetNode().Destroy();
    return;
  }
  _screenshot->SetSprite(Engine::Sprite::Create(room));
  _screenshot->GetNode().SetSize({_screenshot->NativeSize().x, _maskRectTransform->Size().y});
}

void SelectMyPizzeriaButton::OnEndAnimation(Engine::Vec2 position) {
  // Compares the old state with the new, so that a move that ends on the same card does not start
  // the film again.
  const bool wasCentered = std::exchange(_isCentered, IsCenteredAt(position));
  if (!_isCentered) {
    // The routine may still be waiting for the film to be prepared; left running, it would play it
    // off centre.
    _video.Stop();
    if (_videoPlayer->IsPrepared()) _videoPlayer->Pause();
  } else if (!wasCentered) {
    _video = StartRoutine(PlayVideo());
  }
}

Engine::Routine SelectMyPizzeriaButton::PlayVideo() {
  _videoPlayer->Prepare();
  co_await Engine::Until([this] { return _videoPlayer->IsPrepared(); });
  _videoPlayer->Play();
  // Once the still has been lifted, a return to the card has nothing more to uncover. OnDisable
  // puts it back.
  if (!_firstFrame->IsActiveSelf()) co_return;

  // The cover stays until the film is past frame 0, so that no empty output shows.
  co_await Engine::Until([this] { return _videoPlayer->Frame() > 0; });
  _firstFrame->SetActive(false);
  if (_isScreenshot) _screenshot->SetEnabled(false);
}
