#pragma once

#include "device/PackageManager.h"
#include "device/desktop/DeviceFolder.h"

namespace Device {

/// Every package that has run in the device folder is installed, and so are the store apps of its settings.
class DesktopPackages final : public PackageManager {
 public:
  DesktopPackages(const DeviceFolder& folder, std::string ownSignature)
      : _folder(folder), _ownSignature(std::move(ownSignature)) {}

  std::vector<PackageInfo> GetInstalledPackages() const override;
  bool IsInstalled(const std::string& package) const override;
  bool ValidateSignature(const std::string& package) const override;

  bool IsStoreApp(const std::string& package) const;

 private:
  const DeviceFolder& _folder;
  std::string _ownSignature;
};

}  // namespace Device
