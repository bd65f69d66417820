#pragma once

#include <functional>
#include <string>

#include "cloud/protocol/OrvikCloudManager.h"
#include "shell/windows/Window.h"

namespace OrvikCore {

/// The base of the account pages and forms, which close at once. The back key gets past the click blocker, so such a
/// window can be closed while its action waits at the gate or its request runs.
class CloudWindow : public Window {
 public:
  void CloseWindow() override;
  void Describe(Engine::Fields& fields) override;

 protected:
  /// An override calls this too.
  void OnCreate() override { FitToScreen(); }

  static OrvikCloud::OrvikCloudManager& Cloud() { return *OrvikCloud::OrvikCloudManager::Instance; }

  /// Hands an action to the gate. It is dropped when this window is closed first.
  void PerformUserAction(std::function<void()> action);

  /// Covers the screen, and gives the handler for the request that the caller is about to make. The handler uncovers
  /// the screen and calls `onReply` with this window, or with none when it has been closed meanwhile.
  template <class Self, class Reply>
  static std::function<void(const Reply&)> BlockUntilReply(Self* window, void (*onReply)(Self*, const Reply&)) {
    SetClickBlocker(true);
    return [window = Engine::Ref<Self>(window), onReply](const Reply& reply) {
      SetClickBlocker(false);
      onReply(window && !window->IsClosing() ? window.Get() : nullptr, reply);
    };
  }

  static void SetClickBlocker(bool isShown);
  static void ShowError(const std::string& text);
  static void ShowSuccess(const std::string& text);

 private:
  void FitToScreen();

  /// The panel of a window that is authored for a tall phone; none for one that fits every screen as it is.
  Engine::Ref<Engine::Node> _window;
};

}  // namespace OrvikCore
