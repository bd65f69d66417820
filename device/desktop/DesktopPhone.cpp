#include "device/desktop/DesktopPhone.h"

#include <filesystem>

#include "device/desktop/Host.h"
#include "engine/core/Application.h"

namespace Device {
namespace {

DeviceFolder InstallPackage(const DesktopPhoneOptions& options) {
  const DeviceFolder folder(options.deviceFolder.empty() ? Host::DefaultDeviceFolder()
                                                         : std::filesystem::absolute(options.deviceFolder).string());
  folder.Install(options.packageId, {.signature = options.signature,
                                     .providers = {FileProvider::CLASS_NAME},
                                     .urlScheme = options.urlScheme,
                                     .launchCommand = options.launchCommand});
  return folder;
}

}  // namespace

DesktopPhone::DesktopPhone(const DesktopPhoneOptions& options)
    : _folder(InstallPackage(options)),
      _app{options.packageId, options.productName, _folder.FilesFolder(options.packageId)},
      _info(Host::Describe(_folder.ReadSettings().sdkInt)),
      _locale(options.locale.empty() ? Host::UserLocale() : Locale::Parse(options.locale)),
      _inbox(_folder.LinkPipe(options.packageId)),
      _packages(_folder, options.signature),
      _intents(_folder, _packages, options.onOpenLink),
      _fileProvider(_folder, _packages, _jobs),
      _keychain(_folder, options.packageId, _packages, _jobs),
      _review(options.packageId, _packages, _jobs),
      _gallery(options.deviceFolder.empty() ? Host::PicturesFolder() : _folder.Root() + "/Pictures") {}

bool DesktopPhone::HandOverToRunningCopy(const std::string& link) const {
  if (_inbox.IsOwner()) return false;
  if (!link.empty()) _inbox.Send(link);
  return true;
}

void DesktopPhone::Poll() {
  _jobs.Run();
  _intents.Poll();
  for (const std::string& link : _inbox.Receive()) Engine::Application::OnDeepLink(link);
}

}  // namespace Device
