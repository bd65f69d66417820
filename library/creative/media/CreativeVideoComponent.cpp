/*
 * Connects a video player that it is handed to the raw image on its node. Init shows the image and
 * goes on to OnPrepared, at once or when the player reports it, which sets the texture and then
 * either plays or shows the play button. The player is not destroyed with this component, only
 * paused and rewound.
 */
#include "library/creative/media/CreativeVideoComponent.h"

#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::Creative {

void CreativeVideoComponent::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("playVideoButton", _playVideoButton);
  fields.Operation("OnPlayVideoButtonClick", this, &CreativeVideoComponent::OnPlayVideoButtonClick);
}

void CreativeVideoComponent::OnCreate() {
  _videoImage = GetNode().Get<Engine::RawImage>();
  if (HasImage()) _videoImage->SetEnabled(false);
}

bool CreativeVideoComponent::HasImage() const {
  if (!_videoImage) Utils::SystemLogError("_videoImage is null!");
  return _videoImage != nullptr;
}

void CreativeVideoComponent::Init(Engine::VideoPlayer* videoPlayer, bool isManualVideo) {
  _videoPlayer = videoPlayer;
  _isManualVideo = isManualVideo;
  if (!videoPlayer) return;
  if (HasImage()) _videoImage->SetEnabled(true);
  // A player that is ready already may not raise the event again, so it is handled directly
  // instead of subscribed to.
  if (videoPlayer->IsPrepared()) return OnPrepared();
  videoPlayer->OnPrepared.Subscribe(this, &CreativeVideoComponent::OnPrepared);
}

void CreativeVideoComponent::OnPrepared() {
  // The player may have run before, and a new showing starts from the first frame.
  if (_videoPlayer->Frame() > 0) _videoPlayer->Rewind();
  if (HasImage()) _videoImage->SetTexture(_videoPlayer->GetTexture());
  if (_isManualVideo && _playVideoButton) return _playVideoButton->SetActive(true);
  // Without a button nobody could start the video, so after the error a manual video plays by
  // itself.
  if (_isManualVideo) Utils::SystemLogError("_playVideoButton is null!");
  _videoPlayer->Play();
}

void CreativeVideoComponent::OnPlayVideoButtonClick() {
  if (_videoPlayer) _videoPlayer->Play();
  if (_playVideoButton) _playVideoButton->SetActive(false);
}

void CreativeVideoComponent::OnDestroy() {
  if (LifecycleFlags::IsApplicationQuitting || !_videoPlayer) return;
  _videoPlayer->Pause();
  _videoPlayer->Rewind();
}

}  // namespace OrvikCore::Creative
