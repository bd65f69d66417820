/*
 * Gives the account windows their common behaviour: closing, handing actions to the gate, covering
 * the screen, showing messages and scaling the panel. The click blocker and the messages go
 * through the window manager, not the window, so a reply can still use them after its window has
 * closed.
 */
#include "cloud/windows/CloudWindow.h"

#include "framework/utils/Screen.h"
#include "shell/layout/ScreenTypeExtensionMethods.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {
namespace {

constexpr float PORTRAIT_TABLET_SCALE = 0.8f;
constexpr float LANDSCAPE_SCALE = 0.6f;

}  // namespace

void CloudWindow::Describe(Engine::Fields& fields) {
  Window::Describe(fields);
  fields("window", _window);
}

void CloudWindow::CloseWindow() {
  CloseOnce([this] { CloseWindowEnd(); });
}

void CloudWindow::PerformUserAction(std::function<void()> action) {
  Cloud().TryPerformUserAction({this, [this, action] {
                                  // Tested when the gate lets the action run, not when it is
                                  // handed over, because the window can close in between.
                                  if (!IsClosing()) action();
                                }});
}

void CloudWindow::SetClickBlocker(bool isShown) {
  isShown ? WindowManager::Instance->ShowClickBlocker() : WindowManager::Instance->HideClickBlocker();
}

void CloudWindow::ShowError(const std::string& text) { WindowManager::Instance->ShowErrorMessage(text); }

void CloudWindow::ShowSuccess(const std::string& text) { WindowManager::Instance->ShowSuccessMessage(text); }

// Screens that are neither portrait tablets nor landscape keep the scale from the template.
void CloudWindow::FitToScreen() {
  if (!_window) return;
  const ScreenType screen = Utils::GetScreenType();
  if (screen == ScreenType::PortraitTablet) _window->SetLocalScale(PORTRAIT_TABLET_SCALE);
  if (ScreenTypeExtensionMethods::IsLandscape(screen)) _window->SetLocalScale(LANDSCAPE_SCALE);
}

}  // namespace OrvikCore
