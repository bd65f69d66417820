#pragma once

#include <functional>
#include <string>

#include "engine/render/Image.h"
#include "engine/video/VideoPlayer.h"

namespace OrvikCore::Library {

/// A video of the library scene. It plays as soon as it is prepared, unless it is held or scrolled out of sight.
///
///     "LibraryVideoComponent": { "videoImage": ".", "videoPlayer": "." }
class LibraryVideoComponent final : public Engine::Component {
 public:
  /// The first picture shows.
  std::function<void()> OnVideoStartPlayingAction;
  std::function<void()> OnVideoLoopPointReachedAction;

  void SetVideo(const std::string& videoUrl);
  /// Forgets the video and both actions.
  void ClearVideo();
  void TryPlayVideo();
  void PauseVideo();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnBeforeSetVideo();
  void OnPrepared();
  void OnLoopPointReached() const;
  void OnCullStateChanged(bool state);

  Engine::Ref<Engine::RawImage> _videoImage;
  Engine::Ref<Engine::VideoPlayer> _videoPlayer;
  bool _didCallSetVideoOnce = false;
  bool _isVideoPaused = false;
  bool _isVideoInsideScreenArea = true;
};

}  // namespace OrvikCore::Library
