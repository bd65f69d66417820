#pragma once

#include <string>

#include "device/desktop/DesktopPhone.h"

namespace Testing {

/// The options of a package on a test's device folder, with a launch command and a scheme of its own.
inline Device::DesktopPhoneOptions PhoneOptions(const std::string& deviceFolder, const std::string& package) {
  return {.deviceFolder = deviceFolder,
          .packageId = package,
          .locale = "en-US",
          .productName = "Test Game",
          .urlScheme = package.substr(package.rfind('.') + 1),
          .launchCommand = {"true"}};
}

/// Installs another of the maker's apps, as its first run would. Call it before the game under test starts.
inline void InstallApp(const std::string& deviceFolder, const std::string& package) {
  const Device::DesktopPhone phone(PhoneOptions(deviceFolder, package));
}

}  // namespace Testing
