#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "shell/home/HomeButtonsCanvas.h"

namespace OrvikCore {

/// Makes the home screen's buttons canvas, once the screen has come to rest and the catalogue is there.
class HomeLayout final : public Engine::Component {
 public:
  /// None outside the home scene.
  static inline Engine::Ref<HomeLayout> Instance;
  /// Connected by the library.
  static inline std::function<bool()> IsCatalogueReady;

  void Show() { SetCanvasVisible(true); }
  void Hide() { SetCanvasVisible(false); }
  void HideAndDestroy();
  void SetCanvasVisible(bool visible);

  /// Leaves a corner to a creative's widget. A button that is not made yet never will be.
  void ClearBottomRight();
  void ClearBottomLeft() { IsClearBottomLeftCalled = true; }

  void Describe(Engine::Fields& fields) override;

  bool IsClearBottomRightCalled = false;
  bool IsClearBottomLeftCalled = false;

 private:
  static constexpr float MAX_TIME_TO_WAIT = 3;

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override { StartRoutine(CreateCanvasWhenReady()); }
  Engine::Routine CreateCanvasWhenReady();
  static Engine::Routine BootUnderEditor();
  static Engine::Routine WaitForCatalogue();

  Engine::TemplatePtr _prefab;
  Engine::Ref<HomeButtonsCanvas> _homeButtonsCanvas;
};

}  // namespace OrvikCore
