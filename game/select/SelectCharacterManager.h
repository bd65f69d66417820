#pragma once

#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Effects.h"
#include "game/select/SelectCharacterButton.h"
#include "shell/toolkit/scroll/ScrollFocusController.h"

/// The carousel of pizzerias. Each visit opens on the next card in turn, unless a certain one was asked for.
class SelectCharacterManager final : public Engine::Component {
 public:
  using ScrollFocusController = SimpleUI::ScrollExtensions::ScrollFocusController;
  using ScrollPoint = SimpleUI::ScrollExtensions::ScrollPoint;

  static inline Engine::Ref<SelectCharacterManager> Instance;

  ScrollFocusController& MyScrollFocusController() const { return *_scrollFocusController; }

  /// Leaves for the kitchen of that chef, or for the decorating mode.
  void Select(CharacterKind characterKind);
  void OnTapHome();
  /// Silent while the row has no card to move from.
  void PlaySwipeSound(const ScrollPoint* from, const ScrollPoint& to) const;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(Enter()); }

  Engine::Routine Enter();
  void FocusOnKind(CharacterKind kind) const;
  void ShowEnterSceneTween();
  void OnBeforeSnapToScrollPoint(ScrollPoint* point);
  void OnCoreAdditiveSceneOpen(const std::string&) { SetVisible(false); }
  void OnCoreAdditiveSceneClose(const std::string&) { SetVisible(true); }
  void SetVisible(bool isVisible);

  Engine::Ref<ScrollFocusController> _scrollFocusController;
  Engine::Ref<Engine::Canvas> _canvas;
  std::vector<Engine::Ref<SelectCharacterButton>> _allButtons;
  std::vector<Engine::Ref<Engine::SoftMask>> _softMasks;
};
