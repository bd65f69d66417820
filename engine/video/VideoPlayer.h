#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace Engine {

/// Plays a packaged clip or a web address into a texture, with its sound, by the frame clock. While it is disabled or
/// its node inactive it stands still, and then goes on. A failure is logged as a warning and leaves it unprepared.
///
///     "VideoPlayer": { "clip": "Carousel/room", "loop": true, "mute": true, "playOnEnable": false }
class VideoPlayer final : public Component {
 public:
  /// A preparation ends this long after the file is at hand, however quick the machine, so that runs repeat.
  /// It is about what loading the decoders takes for the first video.
  static constexpr float PREPARE_SECONDS = 0.3f;

  /// The texture now shows the first picture.
  Event<> OnPrepared;
  /// It starts to play, also after a pause.
  Event<> OnStarted;
  /// It reached its end, whether or not it loops.
  Event<> OnLoopPointReached;

  VideoPlayer();
  ~VideoPlayer() override;

  /// Either takes the place of the previous video, which is stopped.
  void SetClip(VideoClipPtr clip);
  /// Anything but an http or https address is refused, and `Url()` is then empty.
  void SetUrl(const std::string& url);
  const std::string& Url() const { return _url; }

  void SetLoop(bool loops) { _loops = loops; }
  bool IsMuted() const { return _isMuted; }
  void SetMuted(bool isMuted);

  /// Nothing when it is prepared or preparing already.
  void Prepare();
  bool IsPrepared() const;
  /// Prepares first when it has to. After the end it starts again.
  void Play();
  void Pause();
  /// Back to the first picture, playing or not as before.
  void Rewind();
  /// Lets go of the video; it is no longer prepared.
  void Stop();
  bool IsPlaying() const { return _wantsToPlay && IsPrepared(); }

  /// The number of the picture shown, from 0; -1 while unprepared.
  int Frame() const;
  /// None while unprepared.
  TexturePtr GetTexture() const;

  void Describe(Fields& fields) override;

 private:
  class Preparation;
  class Playback;

  void OnEnable() override;
  void OnDisable() override { SettleSound(); }
  void OnUpdate() override;

  void ContinuePreparing();
  void ContinuePlaying();
  void StopOnFailure(const std::function<void()>& step);
  void SettleSound();
  std::string Name() const { return _clip ? _clip->path : _url; }

  VideoClipPtr _clip;
  std::string _url;
  bool _loops = false;
  bool _isMuted = false;
  bool _playsOnEnable = false;
  bool _wantsToPlay = false;
  std::unique_ptr<Preparation> _preparation;
  std::unique_ptr<Playback> _playback;
};

}  // namespace Engine
