#pragma once

#include "BackgroundMaker/buttons/AnimatedButtonBase.h"
#include "engine/render/Image.h"

namespace BackgroundMaker {

/// The tab that slides out beside the open bar and closes it. Only the bar shows and hides it.
class BackgroundMakerCollapseButton final : public AnimatedButtonBase {
 public:
  /// Gives the seconds that the slide takes.
  float AnimateInOut(bool value);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFirstFrame() override;
  Engine::Routine TakePlace();
  void SetAffectingButtonTypes() override { _affectingButtonTypes = {ButtonType::None, ButtonType::Edit}; }
  void AnimatePress() override {}
  void AnimateRelease() override { OnAnimateReleaseEnd(); }
  void OnButtonClickInternal() override {}
  void OnDeselect() override {}
  void SetVisible(bool isVisible);

  Engine::Ref<Engine::Image> _graphicsImage, _connector;
  float _initialLocalXPosition = 0;
};

}  // namespace BackgroundMaker
