#pragma once

#include "engine/render/Effects.h"
#include "engine/render/Image.h"
#include "engine/video/VideoPlayer.h"
#include "game/select/SelectCharacterButton.h"

/// The card of the decorating mode. Its window shows the child's own room, and a film while the card is in the centre.
class SelectMyPizzeriaButton final : public SelectCharacterButton {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnDisable() override;

  void LoadScreenshot();
  void OnPrepareCompleted() { _videoOutput->SetTexture(_videoPlayer->GetTexture()); }
  void OnEndAnimation(Engine::Vec2 position);
  Engine::Routine PlayVideo();

  Engine::Ref<Engine::VideoPlayer> _videoPlayer;
  Engine::Ref<Engine::RawImage> _videoOutput;
  /// The still that covers the film until it moves.
  Engine::Ref<Engine::Node> _firstFrame;
  Engine::Ref<Engine::SoftMask> _mask;
  Engine::Ref<Engine::Image> _screenshot;
  Engine::Ref<Engine::Node> _maskRectTransform;
  bool _isCentered = false;
  bool _isScreenshot = false;
  Engine::RoutineHandle _video;
};
