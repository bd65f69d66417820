#pragma once

#include "library/end_session/EndSessionCanvas.h"

namespace OrvikCore::EndSession {

/// Makes the framework's overlay of the session-end screen, on its first frame. What it is told before that, the
/// canvas starts with.
class EndSessionLayout final : public Engine::Component {
 public:
  /// None outside the session-end scene.
  static inline Engine::Ref<EndSessionLayout> Instance;

  void Show() { SetCanvasVisible(true); }
  void Hide() { SetCanvasVisible(false); }
  void SetCanvasVisible(bool visible);
  void HideAndDestroy();
  /// Leaves the corner of the more-games button to a creative's widget.
  void ClearBottomLeft();

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<EndSessionCanvas> MyEndSessionCanvas;
  bool IsClearBottomLeftCalled = false;

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;

  Engine::TemplatePtr _prefab;
  bool _isVisible = true;
};

}  // namespace OrvikCore::EndSession
