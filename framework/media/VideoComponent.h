#pragma once

#include "engine/render/Image.h"
#include "engine/video/VideoPlayer.h"

namespace OrvikCore::MediaGeneric {

/// Plays a video into a raw image as soon as its player has prepared it. Looping and sound are the player's own
/// settings.
///
///     "VideoComponent": { "videoImage": ".", "videoPlayer": "." }
class VideoComponent final : public Engine::Component {
 public:
  Engine::Event<> OnVideoStartPlayingAction;

  /// The player takes only http and https addresses.
  void SetVideo(const std::string& videoUrl);
  void SetVideo(Engine::VideoClipPtr videoClip);

  void Describe(Engine::Fields& fields) override;

 private:
  void Prepare();
  void OnPrepared();

  Engine::Ref<Engine::RawImage> _videoImage;
  Engine::Ref<Engine::VideoPlayer> _videoPlayer;
};

}  // namespace OrvikCore::MediaGeneric
