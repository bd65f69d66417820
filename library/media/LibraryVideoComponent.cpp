/*
 * Plays a video into an image and keeps it in step with the image's visibility. SetVideo starts
 * the preparation, OnPrepared puts up the first picture and plays unless _isVideoPaused is set,
 * and clip changes pause and resume from then on.
 */
#include "library/media/LibraryVideoComponent.h"

#include "framework/utils/Logging.h"

namespace OrvikCore::Library {

void LibraryVideoComponent::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("videoImage", _videoImage);
  fields("videoPlayer", _videoPlayer);
}

void LibraryVideoComponent::OnCreate() {
  _videoImage->OnClipChanged.Subscribe(this, &LibraryVideoComponent::OnCullStateChanged);
  _videoPlayer->OnLoopPointReached.Subscribe(this, &LibraryVideoComponent::OnLoopPointReached);
}

void LibraryVideoComponent::SetVideo(const std::string& videoUrl) {
  if (videoUrl.empty()) return Utils::SystemLogError("videoUrl is null or empty!");
  OnBeforeSetVideo();
  _videoPlayer->SetUrl(videoUrl);
  // Preparation starts only if the player reports the address it was just given.
  if (_videoPlayer->Url() == videoUrl) _videoPlayer->Prepare();
}

void LibraryVideoComponent::ClearVideo() {
  _videoPlayer->SetClip(nullptr);
  _videoImage->SetTexture(nullptr);
  // Callers have to set their actions again after this call.
  OnVideoStartPlayingAction = OnVideoLoopPointReachedAction = nullptr;
}

void LibraryVideoComponent::OnBeforeSetVideo() {
  // The component may be given many videos, but a second subscription would run OnPrepared twice
  // for one of them.
  if (std::exchange(_didCallSetVideoOnce, true)) return;
  _videoPlayer->OnPrepared.Subscribe(this, &LibraryVideoComponent::OnPrepared);
}

void LibraryVideoComponent::OnPrepared() {
  _videoImage->SetTexture(_videoPlayer->GetTexture());
  if (OnVideoStartPlayingAction) OnVideoStartPlayingAction();
  // A video paused while preparing still shows its picture and reports its start; TryPlayVideo
  // sets it going later.
  if (!_isVideoPaused) _videoPlayer->Play();
}

void LibraryVideoComponent::OnLoopPointReached() const {
  if (OnVideoLoopPointReachedAction) OnVideoLoopPointReachedAction();
}

void LibraryVideoComponent::OnCullStateChanged(bool state) {
  _isVideoInsideScreenArea = !state;
  state ? PauseVideo() : TryPlayVideo();
}

void LibraryVideoComponent::TryPlayVideo() {
  // A request made out of sight is dropped; OnCullStateChanged asks again when the image returns.
  if (!_isVideoInsideScreenArea) return;
  _isVideoPaused = false;
  if (_videoPlayer->IsPrepared()) _videoPlayer->Play();
}

void LibraryVideoComponent::PauseVideo() {
  _isVideoPaused = true;
  _videoPlayer->Pause();
}

}  // namespace OrvikCore::Library
