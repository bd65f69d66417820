#pragma once

#include "device/Dialogs.h"
#include "engine/ui/text/Text.h"

namespace Device {

/// A dialog on the screen. It stays through scene loads, and takes the back key away from the game.
class DialogView final : public Engine::Component {
 public:
  void Open(AlertDialog dialog);
  void Close();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPositive() { Answer(_dialog.positive); }
  void OnNegative() { Answer(_dialog.negative); }
  void OnBack();
  void Answer(const AlertDialog::Button& button);

  AlertDialog _dialog;
  Engine::Ref<Engine::Node> _panel;
  Engine::Ref<Engine::Text> _title, _message, _positiveLabel, _negativeLabel;
};

}  // namespace Device
