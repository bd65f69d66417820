#pragma once

#include "shell/buttons/SceneButtonsCanvasBase.h"

namespace OrvikCore {

/// The framework's buttons over the home screen: the more-games button, at the bottom right.
class HomeButtonsCanvas final : public SceneButtonsCanvasBase {
 public:
  void CreateDefaultButtons() override;
  void CreateMoreGamesButton() { _moreGamesButton = CreateButton("MoreGamesButton"); }
  void ClearBottomRight() { DestroyButtonIfExists(_moreGamesButton); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Engine::Ref<Engine::Node> _moreGamesButton;
};

}  // namespace OrvikCore
