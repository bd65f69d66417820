/*
 * Shows a dialog built from a template and remembers its node, so that the next one can replace
 * it.
 */
#include "device/desktop/DesktopDialogs.h"

#include "device/DeviceError.h"
#include "device/desktop/DialogView.h"
#include "engine/scene/Template.h"

namespace Device {

void DesktopDialogs::Show(AlertDialog dialog) {
  const Engine::TemplatePtr layout = Engine::Template::Load("Device/AlertDialog");
  DialogView* view = layout ? layout->Instantiate<DialogView>() : nullptr;
  if (!view) throw DeviceError("The dialog's template is missing.");

  // The old dialog goes only after the new view exists, so a missing template leaves it showing.
  if (_shown) _shown->Destroy();
  _shown = &view->GetNode();
  view->Open(std::move(dialog));
}

}  // namespace Device
