#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "engine/video/VideoPlayer.h"
#include "shell/buttons/ButtonBase.h"

namespace OrvikCore {

/// Mutes and unmutes all videos for the rest of the run. It shows itself once its own video plays.
class ToggleVideoMuteButton final : public ButtonBase {
 public:
  void OnClick() override;
  void SyncMuteState();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override { SyncMuteState(); }
  void OnDestroy() override { std::erase(_buttons, this); }

  static inline bool _isVideoMute = false;
  static inline std::vector<ToggleVideoMuteButton*> _buttons;

  Engine::Ref<Engine::VideoPlayer> _videoPlayer;
  Engine::Ref<Engine::Image> _image;
  Engine::SpritePtr _mutedSprite, _notMutedSprite;
  bool _didCallOnEnableOnce = false;
};

}  // namespace OrvikCore
