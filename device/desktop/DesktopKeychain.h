#pragma once

#include "device/KeychainApi.h"
#include "device/PackageManager.h"
#include "device/desktop/DeviceFolder.h"
#include "device/desktop/JobQueue.h"

namespace Device {

/// Keeps each value in a sealed file of its own, so that two running apps can write to one keychain without a lock.
class DesktopKeychain final : public KeychainApi {
 public:
  DesktopKeychain(const DeviceFolder& folder, std::string ownPackage, const PackageManager& packages, JobQueue& jobs)
      : _folder(folder), _ownPackage(std::move(ownPackage)), _packages(packages), _jobs(jobs) {}

  std::optional<std::string> GetValue(const std::string& key) const override;
  void SetValue(const std::string& key, const std::string& value, const std::vector<std::string>& otherApps) override;
  bool Delete(const std::string& key, const std::vector<std::string>& otherApps) override;
  bool CanGetFirstValue() const override;
  void ClearAll() override;
  void TryToGetDataFromExternalApp(const std::string& package) override;

 private:
  std::string EntryFile(const std::string& package, const std::string& key) const;
  std::optional<std::string> Unseal(const std::string& file) const;
  bool Import(const std::string& package);

  /// Applies `change` to the entry's file in each of the apps that shares our signature, and answers in the next frame.
  void Spread(const std::string& key, const std::vector<std::string>& otherApps,
              const std::function<bool(const std::string& file)>& change);

  /// The device's key, drawn when it is first needed.
  const std::string& DeviceKey() const;

  const DeviceFolder& _folder;
  std::string _ownPackage;
  const PackageManager& _packages;
  JobQueue& _jobs;
  mutable std::string _deviceKey;
};

}  // namespace Device
