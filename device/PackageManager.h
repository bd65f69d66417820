#pragma once

#include <string>
#include <vector>

namespace Device {

struct PackageInfo {
  std::string packageName;
  /// The class names of the content providers it declares.
  std::vector<std::string> providers;
};

/// The apps installed on the device. Every call may throw `DeviceError`.
class PackageManager {
 public:
  virtual ~PackageManager() = default;

  virtual std::vector<PackageInfo> GetInstalledPackages() const = 0;
  virtual bool IsInstalled(const std::string& package) const = 0;
  /// Whether `package` is signed with the same key as the running app.
  virtual bool ValidateSignature(const std::string& package) const = 0;
};

}  // namespace Device
