#pragma once

#include <string>

#include "engine/ui/text/Text.h"
#include "shell/windows/Window.h"

namespace OrvikCore {

/// A title, a text and one button that closes it.
class Message final : public Window {
 public:
  void SetMessage(const std::string& title, const std::string& text, const std::string& buttonText);
  void GotIt() { CloseWindow(); }
  void CloseWindow() override;

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Text> _title, _text, _buttonText;
};

}  // namespace OrvikCore
