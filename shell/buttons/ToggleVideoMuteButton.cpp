#include "shell/buttons/ToggleVideoMuteButton.h"

namespace OrvikCore {

void ToggleVideoMuteButton::Describe(Engine::Fields& fields) {
  ButtonBase::Describe(fields);
  fields("videoPlayer", _videoPlayer);
  fields("image", _image);
  fields("mutedSprite", _mutedSprite);
  fields("notMutedSprite", _notMutedSprite);
}

void ToggleVideoMuteButton::OnCreate() {
  ButtonBase::OnCreate();
  _buttons.push_back(this);
}

void ToggleVideoMuteButton::OnEnable() {
  _image->SetEnabled(_videoPlayer && _videoPlayer->IsPlaying());
  if (_videoPlayer && !std::exchange(_didCallOnEnableOnce, true)) {
    _videoPlayer->OnStarted.Subscribe(this, [this] { _image->SetEnabled(true); });
  }
}

void ToggleVideoMuteButton::SyncMuteState() {
  if (_videoPlayer) _videoPlayer->SetMuted(_isVideoMute);
  _image->SetSprite(_isVideoMute ? _mutedSprite : _notMutedSprite);
  _image->SetNativeSize();
}

void ToggleVideoMuteButton::OnClick() {
  _isVideoMute = !_isVideoMute;
  for (ToggleVideoMuteButton* button : _buttons) button->SyncMuteState();
}

}  // namespace OrvikCore
