/*
 * Takes a pop-up from opening to removal. The manager calls `OnWindowOpen` on a fresh window, a
 * request to close passes through `CloseOnce`, and `CloseWindowEnd` destroys the node, upon which
 * `OnDestroy` has the manager forget it.
 */
#include "shell/windows/Window.h"

#include <utility>

#include "framework/lifecycle/LifecycleFlags.h"
#include "shell/settings/SettingsManager.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {

void Window::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("openWindowSoundName", openWindowSoundName);
  fields("closeWindowSoundName", closeWindowSoundName);
  fields.Operation("CloseWindow", this, &Window::CloseWindow);
}

void Window::OnWindowOpen() {
  if (!openWindowSoundName.empty()) PlaySound(openWindowSoundName);
  OnWindowOpenEvent(*this);
}

void Window::CloseWindow() { CloseOnce({}); }

void Window::CloseOnce(const std::function<void()>& then) {
  // Set before the event goes out, so a listener that closes the window again returns here.
  if (std::exchange(_isClosing, true)) return;
  OnWindowCloseEvent(*this);
  if (closeWindowSoundName.empty()) {
    closeWindowSoundName = SettingsManager::instance->ExtraSettings().defaultCloseWindowSound;
  }
  if (closeWindowSoundName != NO_SOUND) PlaySound(closeWindowSoundName);
  if (then) then();
}

void Window::CloseWindowEnd() { GetNode().Destroy(); }

void Window::PlaySound(const std::string& soundName) { WindowManager::PlaySound(soundName); }

void Window::OnDestroy() {
  // On quitting, neither the listeners nor the manager hear of it.
  if (LifecycleFlags::IsApplicationQuitting) return;
  OnWindowDestroyEvent(*this);
  if (WindowManager::instance) WindowManager::instance->OnWindowDestroyed(*this);
}

}  // namespace OrvikCore
