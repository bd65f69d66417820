/*
 * Gives the buttons beside an item a common base that handles clicks, and builds the flip button
 * on it.
 */
#pragma once

#include "BackgroundMaker/selection/BackgroundMakerItemHelper.h"
#include "engine/input/Pointer.h"

namespace BackgroundMaker {

class BackgroundMakerItemButton : public BackgroundMakerItemHelper, public Engine::ClickHandler {
 public:
  // Satisfies the pure virtual, so a button without setup need not override it.
  void Init() override {}
  void OnPointerClick(const Engine::PointerEvent& event) override;
};

/// Mirrors the selected item.
class BackgroundMakerFlipButton final : public BackgroundMakerItemButton {
 public:
  void OnPointerClick(const Engine::PointerEvent& event) override;
};

}  // namespace BackgroundMaker
