#pragma once

#include "engine/render/Image.h"
#include "engine/video/VideoPlayer.h"

namespace OrvikCore::Creative {

/// Shows a player of the creative manager's in the raw image on its node. A manual video waits for its play button.
class CreativeVideoComponent final : public Engine::Component {
 public:
  void Init(Engine::VideoPlayer* videoPlayer, bool isManualVideo);
  void OnPlayVideoButtonClick();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnPrepared();
  /// Logs an error when there is none.
  bool HasImage() const;

  Engine::Ref<Engine::RawImage> _videoImage;
  Engine::Ref<Engine::Node> _playVideoButton;
  Engine::Ref<Engine::VideoPlayer> _videoPlayer;
  bool _isManualVideo = false;
};

}  // namespace OrvikCore::Creative
