#pragma once

#include "BackgroundMaker/buttons/BackgroundMakerCollapseButton.h"
#include "engine/animation/Tween.h"
#include "engine/render/Canvas.h"

namespace BackgroundMaker {

/// The panel that holds the category tabs and the grid. It unfolds from the edit button's corner, and folds away
/// whenever the child turns to the room.
class BackgroundMakerBar final : public Engine::Component {
 public:
  /// True when it has finished opening, false when it starts closing.
  static inline Engine::Event<bool> OnBarSetActiveAction;

  /// Open or opening.
  bool IsActive() const { return _isActive; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnButtonClick(ButtonType buttonType);
  void OnThumbBeginDrag();
  void OnThumbEndDrag();
  void OnToolEndDrag(bool isAfterClick);
  void ReopenAfterDrag();
  void OnDeselect();

  void Scale(bool value);
  void ScaleWithSound(bool value);
  void Unfold();
  void Fold();
  void TweenOpacity(float opacity, float delay);
  void TweenWidth(float width, float delay);
  void TweenBottom(float offset, Engine::Tween::Options options);

  Engine::Ref<BackgroundMakerCollapseButton> _collapseButton;
  Engine::Ref<Engine::Node> _bar;
  Engine::Ref<Engine::CanvasGroup> _opacity;
  bool _isActive = false;
  /// Folded away for a drag, and to come back when it ends.
  bool _reopensAfterDrag = false;
};

}  // namespace BackgroundMaker
