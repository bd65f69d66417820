/*
 * Asks the service, through the gate, to mail the instructions, and tells the parent how that
 * went.
 */
#include "cloud/windows/ManageDevices.h"

namespace OrvikCore {

void ManageDevices::Describe(Engine::Fields& fields) {
  CloudWindow::Describe(fields);
  fields.Operation("OnSendButtonClick", this, &ManageDevices::OnSendButtonClick);
  fields.Operation("OnCloseButtonClick", this, &ManageDevices::OnCloseButtonClick);
}

void ManageDevices::OnSendButtonClick() {
  PerformUserAction([this] { Cloud().SendManageDevicesEmail(BlockUntilReply(this, OnReply)); });
}

void ManageDevices::OnReply(ManageDevices* window, const OrvikCloud::Response& reply) {
  // Closes on failure as well, since there is no input here to keep. The message is shown
  // afterwards even if the window had already been closed.
  if (window) window->CloseWindow();
  if (reply.IsResultOk()) {
    ShowSuccess("Instructions have been sent!");
  } else if (reply.error == "TOO_MANY_FREQUENT_UPDATES") {
    ShowError(
        "It looks like you already used the manage devices method recently. If you can't find the instructions in your "
        "inbox, try searching through all of your mailboxes, or contact support if necessary.");
  } else {
    ShowError("Unknown error. Please contact support.");
  }
}

}  // namespace OrvikCore
