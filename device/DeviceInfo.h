#pragma once

#include <string>

namespace Device {

/// What the device says about itself.
struct DeviceInfo {
  std::string model;
  /// The name its owner sees in a list of devices.
  std::string name;
  /// A description such as "Android API-33 (Linux 6.1)".
  std::string operatingSystem;
  /// Android's API level; 30 is Android 11.
  int sdkInt = 0;
};

/// The running app, as the device knows it.
struct AppInfo {
  std::string packageId;
  std::string productName;
  /// The app's own folder, which stays between runs. It has no trailing slash.
  std::string filesFolder;
};

}  // namespace Device
