/*
 * Reads the texts of the question once, on the first frame, and later shows them in the device's
 * dialog, whose positive button quits the app. ShowDialog relies on that first frame having
 * passed, as the texts are empty until then.
 */
#include "shell/windows/AndroidDialog.h"

#include "device/Phone.h"
#include "engine/core/Application.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/rtl/RTLUtils.h"

namespace OrvikCore {

void AndroidDialog::PositiveButtonListner::operator()() const { Engine::Application::Quit(); }

void AndroidDialog::OnFirstFrame() {
  // The device lays texts out from left to right, as the game's own labels do.
  const auto wording = [](const char* key) {
    const LocalizedSentence sentence = LocalizationManager::instance->GetLocalizedSentence(key);
    // The product name is filled in first, so that the right-to-left conversion works on the
    // complete sentence.
    return RTLUtils::GetRTLText(sentence.Format(Engine::Application::ProductName));
  };
  mTitle = wording("android_dialog_title");
  mMessage = wording("android_dialog_message");
  mYes = wording("yes");
  mNo = wording("no");
}

void AndroidDialog::ShowDialog() const {
  if (Utils::IsEditor()) {
    Utils::SystemLog("AndroidDialog.ShowDialog called in editor.");
    return;
  }
  // A failure of the device is logged and the app goes on without the dialog. Exceptions of other
  // types still reach the caller.
  try {
    Device::Phone::Current().GetDialogs().Show({.title = mTitle,
                                                .message = mMessage,
                                                .cancelable = true,
                                                .positive = {mYes, PositiveButtonListner()},
                                                .negative = {mNo, NegativeButtonListner()}});
  } catch (const Device::DeviceError& error) {
    Utils::SystemLogError("ShowDialog: Failed! Exception[{}]", error.what());
  }
}

}  // namespace OrvikCore
