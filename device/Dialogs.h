#pragma once

#include <functional>
#include <string>

namespace Device {

/// A question with two answers. Either button closes it before its listener runs.
struct AlertDialog {
  struct Button {
    std::string label;
    std::function<void()> onClick;
  };

  std::string title;
  std::string message;
  /// Whether the back key closes it without an answer.
  bool cancelable = true;
  Button positive;
  Button negative;
};

/// The device's own dialogs, which lie over the game and take its input while they show.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  /// Throws `DeviceError` when the dialog cannot be shown.
  virtual void Show(AlertDialog dialog) = 0;
};

}  // namespace Device
