#pragma once

#include "device/FileProvider.h"
#include "device/PackageManager.h"
#include "device/desktop/DeviceFolder.h"
#include "device/desktop/JobQueue.h"

namespace Device {

/// Reads and writes the other packages' shared folders in the device folder, as their providers would allow.
class DesktopFileProvider final : public FileProvider {
 public:
  DesktopFileProvider(const DeviceFolder& folder, const PackageManager& packages, JobQueue& jobs)
      : _folder(folder), _packages(packages), _jobs(jobs) {}

  void Open(const ContentUri& uri) const override;
  std::string Read(const ContentUri& uri) const override;
  void Write(const ContentUri& uri, const std::string& bytes) override;
  int Delete(const ContentUri& uri) override;
  std::shared_ptr<const ImageLoaderBridge> LoadAsync(const ContentUri& uri) override;
  std::shared_ptr<const FileSaverBridge> SaveAsync(const ContentUri& uri, std::string bytes) override;

 private:
  /// The file's path. Throws when the provider would refuse it.
  std::string Resolve(const ContentUri& uri) const;

  /// Does `work` in the next frame and then sends `method`, whether or not the work failed.
  void AnswerLater(const char* method, const ContentUri& uri, std::function<void()> work);

  const DeviceFolder& _folder;
  const PackageManager& _packages;
  JobQueue& _jobs;
};

}  // namespace Device
