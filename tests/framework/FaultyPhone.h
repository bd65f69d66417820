/*
 * Forwards calls to a real phone, but throws a DeviceError from the getter that the current fault
 * names. The three getters that can fail pass through one check, which reads the fault anew at
 * each call, so a test can start and end a failure in the middle of a run. The real phone is held
 * by reference and must outlive this object.
 */
#pragma once

#include "device/DeviceError.h"
#include "device/Phone.h"

namespace Testing {

// None matches none of the guarded getters, so with it the phone works as usual.
enum class Fault { None, PackageList, FilesFolder, Provider };

/// Stands in front of a phone and fails one kind of call that a desktop never fails, as a real phone can.
class FaultyPhone final : public Device::Phone {
 public:
  FaultyPhone(Device::Phone& real, Fault fault) : fault(fault), _real(real) {}

  const Device::AppInfo& GetAppInfo() const override { return Unless(Fault::FilesFolder).GetAppInfo(); }
  Device::PackageManager& GetPackageManager() override { return Unless(Fault::PackageList).GetPackageManager(); }
  Device::FileProvider& GetFileProvider() override { return Unless(Fault::Provider).GetFileProvider(); }

  const Device::DeviceInfo& GetDeviceInfo() const override { return _real.GetDeviceInfo(); }
  Device::Locale GetLocale() const override { return _real.GetLocale(); }
  Device::Intents& GetIntents() override { return _real.GetIntents(); }
  Device::KeychainApi& GetKeychain() override { return _real.GetKeychain(); }
  Device::InAppReview& GetInAppReview() override { return _real.GetInAppReview(); }
  Device::Dialogs& GetDialogs() override { return _real.GetDialogs(); }
  Device::Gallery& GetGallery() override { return _real.GetGallery(); }
  Device::Vibrator& GetVibrator() override { return _real.GetVibrator(); }

  Fault fault;

 private:
  // Const, so that GetAppInfo can use it too; constness does not reach through the reference
  // member, so a mutable phone can still be returned.
  Device::Phone& Unless(Fault failing) const {
    if (fault == failing) throw Device::DeviceError("The phone refused.");
    return _real;
  }

  Device::Phone& _real;
};

}  // namespace Testing
