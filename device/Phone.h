#pragma once

#include "device/DeviceError.h"
#include "device/DeviceInfo.h"
#include "device/Dialogs.h"
#include "device/FileProvider.h"
#include "device/Gallery.h"
#include "device/InAppReview.h"
#include "device/Intents.h"
#include "device/KeychainApi.h"
#include "device/Locale.h"
#include "device/PackageManager.h"
#include "device/Vibrator.h"

namespace Device {

/// The phone as the game sees it. Making one makes it the current phone for as long as it lives.
class Phone {
 public:
  /// Throws `DeviceError` when there is none.
  static Phone& Current();

  Phone(const Phone&) = delete;
  Phone& operator=(const Phone&) = delete;
  virtual ~Phone();

  virtual const AppInfo& GetAppInfo() const = 0;
  virtual const DeviceInfo& GetDeviceInfo() const = 0;
  virtual Locale GetLocale() const = 0;

  virtual PackageManager& GetPackageManager() = 0;
  virtual Intents& GetIntents() = 0;
  virtual FileProvider& GetFileProvider() = 0;
  virtual KeychainApi& GetKeychain() = 0;
  virtual InAppReview& GetInAppReview() = 0;
  virtual Dialogs& GetDialogs() = 0;
  virtual Gallery& GetGallery() = 0;
  virtual Vibrator& GetVibrator() = 0;

 protected:
  Phone();
};

}  // namespace Device
