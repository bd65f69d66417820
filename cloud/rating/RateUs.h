#pragma once

#include "shell/windows/Window.h"

namespace OrvikCore {

/// Asks a parent to rate the game. Only the first choice counts.
class RateUs final : public Window {
 public:
  static inline Engine::Event<> HideRateUsForeverHandler;

  /// Rating reports true, and false when the window then closes; never-again reports false, then true; closing, false.
  Engine::Event<bool> OnButtonClick;

  void RateApp();
  void HideRateUsForever();
  void CloseWindow() override;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFirstFrame() override;
  bool TakeChoice() { return !std::exchange(_hasChosen, true); }
  Engine::Routine RateAndClose();
  void Close();

  Engine::Ref<Engine::Node> _window;
  bool _hasChosen = false;
};

}  // namespace OrvikCore
