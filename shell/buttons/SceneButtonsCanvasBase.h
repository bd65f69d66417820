#pragma once

#include <string>

#include "engine/render/Canvas.h"
#include "framework/utils/Screen.h"

namespace OrvikCore {

/// The base of a scene's overlay canvas of framework buttons. Its scaler is authored for portrait.
class SceneButtonsCanvasBase : public Engine::Component {
 public:
  /// The one created last, for as long as it lives.
  static inline Engine::Ref<SceneButtonsCanvasBase> Current;

  /// There is a current canvas, and it has its buttons.
  static bool IsReady() { return Current && Current->_isReady; }

  void SetVisible(bool visible);
  void FitCanvasScalerToScreen(bool changeMatchWidthOrHeightForIpad);
  /// Moves the buttons further from their anchors on the longest screens.
  void FitButtonsToScreen(ScreenType screenType);
  /// Makes the template "OrvikCore/Prefabs/`prefabName`" under the canvas. None when it is missing.
  Engine::Node* CreateButton(const std::string& prefabName);
  static void DestroyButtonIfExists(Engine::Ref<Engine::Node>& button);
  virtual void CreateDefaultButtons() {}

 protected:
  /// An override calls this too.
  void OnCreate() override { Current = this; }

  Engine::Ref<Engine::Canvas> _canvas;
  bool _isReady = false;
};

}  // namespace OrvikCore
