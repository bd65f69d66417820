#pragma once

#include "cloud/windows/CloudWindow.h"

namespace OrvikCore {

/// Asks the service to mail instructions for managing the account's devices.
class ManageDevices final : public CloudWindow {
 public:
  void OnSendButtonClick();
  void OnCloseButtonClick() { CloseWindow(); }

  void Describe(Engine::Fields& fields) override;

 private:
  static void OnReply(ManageDevices* window, const OrvikCloud::Response& reply);
};

}  // namespace OrvikCore
