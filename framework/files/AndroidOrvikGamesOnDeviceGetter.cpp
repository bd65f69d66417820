#include "framework/files/AndroidOrvikGamesOnDeviceGetter.h"

#include "device/Phone.h"
#include "framework/utils/Platform.h"

namespace OrvikCore {
namespace {

constexpr const char* PACKAGE_PREFIX = "com.orvikgames";

bool IsAnotherOrvikApp(Device::Phone& phone, const Device::PackageInfo& package) {
  return package.packageName != phone.GetAppInfo().packageId &&
         std::ranges::count(package.providers, Device::FileProvider::CLASS_NAME) > 0 &&
         package.packageName.starts_with(PACKAGE_PREFIX) &&
         phone.GetPackageManager().ValidateSignature(package.packageName);
}

}  // namespace

const std::vector<std::string>& AndroidOrvikGamesOnDeviceGetter::GetOrvikAppsOnDeviceNotThis() {
  if (!_orvikAppsOnDeviceNotThis) _orvikAppsOnDeviceNotThis = GetOrvikAppsOnDeviceNotThisInternal();
  return *_orvikAppsOnDeviceNotThis;
}

std::vector<std::string> AndroidOrvikGamesOnDeviceGetter::GetOrvikAppsOnDeviceNotThisInternal() {
  std::vector<std::string> apps;
  if (Utils::IsEditor()) return apps;
  Engine::Log::Guarded([&apps] {
    Device::Phone& phone = Device::Phone::Current();
    for (const Device::PackageInfo& package : phone.GetPackageManager().GetInstalledPackages()) {
      // One package that cannot be looked at does not end the scan.
      Engine::Log::Guarded([&] {
        if (IsAnotherOrvikApp(phone, package)) apps.push_back(package.packageName);
      });
    }
  });
  return apps;
}

}  // namespace OrvikCore
