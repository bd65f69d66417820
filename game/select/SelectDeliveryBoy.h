#pragma once

#include "shell/toolkit/skeleton/UISkeletonItemBase.h"

/// Opens his pizza box now and then, and out leaps one topping of every theme.
class SelectDeliveryBoy final : public UISkeletonItemBase {
 public:
  void Init(bool toRandomAnimate, float timeToRandomAnimate, const std::string& initialSkinName) override;
  void SetInitialAnimation() override { SetIdle(); }
  void SetIdle() override;
  void SetRandomAnimation() override;

  /// Nothing while the box is open.
  void PlayOpenBoxAnimation();

 private:
  static constexpr int NUMBER_OF_TOPPINGS = 9;

  /// Takes the two sets of toppings in turn.
  void SetSkins();
  void OnOpenBoxAnimationEnd();

  AnimationsSetParams _openBox;
  bool _isRunningOpenBoxAnimation = false;
  int _skinsCounter = 0;
};
