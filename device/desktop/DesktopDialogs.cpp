#include "device/desktop/DesktopDialogs.h"

#include "device/DeviceError.h"

namespace Device {

void DesktopDialogs::Show(AlertDialog) { throw DeviceError("The dialog's template is missing."); }

}  // namespace Device
