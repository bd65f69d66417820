#include "device/desktop/DesktopPackages.h"

#include <algorithm>

namespace Device {

std::vector<PackageInfo> DesktopPackages::GetInstalledPackages() const {
  std::vector<PackageInfo> packages;
  for (const std::string& package : _folder.InstalledPackages()) {
    if (const auto manifest = _folder.ReadManifest(package)) packages.push_back({package, manifest->providers});
  }
  for (const std::string& store : _folder.ReadSettings().storeApps) packages.push_back({.packageName = store});
  return packages;
}

bool DesktopPackages::IsInstalled(const std::string& package) const {
  return _folder.ReadManifest(package) || IsStoreApp(package);
}

bool DesktopPackages::ValidateSignature(const std::string& package) const {
  const auto manifest = _folder.ReadManifest(package);
  return manifest && manifest->signature == _ownSignature;
}

bool DesktopPackages::IsStoreApp(const std::string& package) const {
  const std::vector<std::string> stores = _folder.ReadSettings().storeApps;
  return std::ranges::find(stores, package) != stores.end();
}

}  // namespace Device
