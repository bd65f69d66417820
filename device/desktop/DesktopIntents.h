#pragma once

#include <functional>
#include <vector>

#include "device/Intents.h"
#include "device/desktop/DesktopPackages.h"

namespace Device {

/// Starts other packages by their launch commands, and gives web and store links to the desktop's own opener. No shell
/// is involved: a link is always one argument.
class DesktopIntents final : public Intents {
 public:
  using LinkHandler = std::function<void(const std::string& link)>;

  /// With a `handler` no program is started: it gets each link instead, and "package:<id>" for a plain launch.
  DesktopIntents(const DeviceFolder& folder, const DesktopPackages& packages, LinkHandler handler)
      : _folder(folder), _packages(packages), _handler(std::move(handler)) {}

  void StartView(const std::string& url, const std::string& package) override;
  void Launch(const std::string& package) override;

  /// Collects the started programs that have ended.
  void Poll();

 private:
  /// The command that shows `url`; empty when no app takes it.
  std::vector<std::string> FindViewer(const std::string& url, const std::string& package) const;
  std::vector<std::string> LinkCommand(const std::string& url, const std::string& package) const;
  void Start(const std::string& link, std::vector<std::string> command);

  const DeviceFolder& _folder;
  const DesktopPackages& _packages;
  LinkHandler _handler;
  std::vector<int> _children;
};

}  // namespace Device
