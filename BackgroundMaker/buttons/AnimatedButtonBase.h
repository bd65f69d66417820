#pragma once

#include <set>

#include "BackgroundMaker/buttons/ButtonType.h"
#include "engine/input/Pointer.h"

namespace BackgroundMaker {

/// A screen button of the mode. On release it spins away and announces its type; the clicks of other types toggle it.
/// That keeps the buttons consistent without any of them knowing another.
class AnimatedButtonBase : public Engine::Component, public Engine::PressHandler {
 public:
  static inline Engine::Event<ButtonType> OnButtonClickAction;

  void Describe(Engine::Fields& fields) override;

 protected:
  static constexpr float SCALE_IN_ANIAMTION_TIME = 1;
  static constexpr float SCALE_OUT_FIRST_STEP_ANIAMTION_TIME = 0.2f;
  static constexpr float SCALE_OUT_SECOND_STEP_ANIAMTION_TIME = 1;

  void OnCreate() override;
  virtual void SetAffectingButtonTypes() = 0;
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  virtual void AnimatePress();
  virtual void AnimateRelease();
  virtual void ScaleInOut(bool value);
  virtual void OnAnimateReleaseEnd() { CallOnButtonClickAction(); }
  virtual void CallOnButtonClickAction() { OnButtonClickAction(_buttonType); }
  virtual void OnButtonClick(ButtonType buttonType);
  virtual void OnButtonClickInternal() { ScaleInOut(!_isActive); }
  /// The child has turned to the room: a hidden button comes back.
  virtual void OnDeselect();

  // Each takes over from whatever the button was doing.
  void SpinIn(float degrees, Engine::Callback<> onComplete = {});
  void SpinOut();

  Engine::Ref<Engine::Node> _graphics;
  std::set<ButtonType> _affectingButtonTypes;
  bool _isInteractable = true;
  /// Shown or showing.
  bool _isActive = true;

 private:
  ButtonType _buttonType = ButtonType::None;
};

}  // namespace BackgroundMaker
