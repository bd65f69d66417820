/*
 * Sets an address or a clip on the player, waits until it is prepared, then shows its texture and
 * plays.
 */
#include "framework/media/VideoComponent.h"

#include "framework/utils/Logging.h"

namespace OrvikCore::MediaGeneric {

void VideoComponent::SetVideo(const std::string& videoUrl) {
  if (videoUrl.empty()) return Utils::SystemLogError("videoUrl is null or empty!");
  _videoPlayer->SetUrl(videoUrl);
  // A refused address leaves the player's Url different, and nothing is prepared then.
  if (_videoPlayer->Url() == videoUrl) Prepare();
}

void VideoComponent::SetVideo(Engine::VideoClipPtr videoClip) {
  if (!videoClip) return Utils::SystemLogError("videoClip is null!");
  _videoPlayer->SetClip(std::move(videoClip));
  Prepare();
}

void VideoComponent::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("videoImage", _videoImage);
  fields("videoPlayer", _videoPlayer);
}

void VideoComponent::Prepare() {
  // Dropping the earlier subscription first keeps a second SetVideo from running OnPrepared twice
  // for one preparation.
  _videoPlayer->OnPrepared.Unsubscribe(this);
  _videoPlayer->OnPrepared.Subscribe(this, &VideoComponent::OnPrepared);
  _videoPlayer->Prepare();
}

void VideoComponent::OnPrepared() {
  _videoImage->SetTexture(_videoPlayer->GetTexture());
  // Listeners hear of the start just before Play is called.
  OnVideoStartPlayingAction();
  _videoPlayer->Play();
}

}  // namespace OrvikCore::MediaGeneric
