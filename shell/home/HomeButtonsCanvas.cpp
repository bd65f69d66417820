#include "shell/home/HomeButtonsCanvas.h"

#include "shell/home/HomeLayout.h"

namespace OrvikCore {

void HomeButtonsCanvas::OnCreate() {
  SceneButtonsCanvasBase::OnCreate();
  FitCanvasScalerToScreen(true);
}

void HomeButtonsCanvas::OnFirstFrame() {
  CreateDefaultButtons();
  FitButtonsToScreen(Utils::GetScreenType());
  _isReady = true;
}

void HomeButtonsCanvas::CreateDefaultButtons() {
  const bool isCornerTaken = HomeLayout::Instance && HomeLayout::Instance->IsClearBottomRightCalled;
  if (!isCornerTaken) CreateMoreGamesButton();
}

}  // namespace OrvikCore
