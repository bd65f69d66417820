#pragma once

#include "device/Phone.h"
#include "device/desktop/DesktopDialogs.h"
#include "device/desktop/DesktopFileProvider.h"
#include "device/desktop/DesktopGallery.h"
#include "device/desktop/DesktopIntents.h"
#include "device/desktop/DesktopKeychain.h"
#include "device/desktop/DesktopPackages.h"
#include "device/desktop/DesktopReview.h"
#include "device/desktop/DesktopVibrator.h"
#include "device/desktop/LinkInbox.h"

namespace Device {

struct DesktopPhoneOptions {
  /// Empty for the user's own, whose photos go to their pictures folder. A named one keeps them in its "Pictures".
  std::string deviceFolder;
  std::string packageId;
  /// Such as "he-IL"; empty for the user's own.
  std::string locale;
  std::string productName;
  /// The scheme of the links this app opens, without "://".
  std::string urlScheme;
  /// How other apps start this package on this device. They add "--link" and the link when they have one.
  std::vector<std::string> launchCommand;
  /// When set, takes the links handed to other apps, and no browser or game is started.
  DesktopIntents::LinkHandler onOpenLink;
  /// Only packages with the same signature share files and keychains.
  std::string signature = "orvik-games";
};

/// A phone made of a folder. Making it installs the running package there.
class DesktopPhone final : public Phone {
 public:
  /// Throws `DeviceError`, with a line for the user, when the device folder cannot be written.
  explicit DesktopPhone(const DesktopPhoneOptions& options);

  /// When the package is already running, hands `link` (which may be empty) to that copy and gives true: this one
  /// should then exit without touching the package's data.
  bool HandOverToRunningCopy(const std::string& link) const;

  /// Called at the start of each frame: ends the background work, and delivers its messages and the arriving links.
  void Poll();

  /// Where the package keeps its settings and files.
  const std::string& DataFolder() const { return _app.filesFolder; }

  const AppInfo& GetAppInfo() const override { return _app; }
  const DeviceInfo& GetDeviceInfo() const override { return _info; }
  Locale GetLocale() const override { return _locale; }
  PackageManager& GetPackageManager() override { return _packages; }
  Intents& GetIntents() override { return _intents; }
  FileProvider& GetFileProvider() override { return _fileProvider; }
  KeychainApi& GetKeychain() override { return _keychain; }
  InAppReview& GetInAppReview() override { return _review; }
  Dialogs& GetDialogs() override { return _dialogs; }
  Gallery& GetGallery() override { return _gallery; }
  DesktopVibrator& GetVibrator() override { return _vibrator; }

 private:
  DeviceFolder _folder;
  AppInfo _app;
  DeviceInfo _info;
  Locale _locale;
  LinkInbox _inbox;
  JobQueue _jobs;
  DesktopPackages _packages;
  DesktopIntents _intents;
  DesktopFileProvider _fileProvider;
  DesktopKeychain _keychain;
  DesktopReview _review;
  DesktopDialogs _dialogs;
  DesktopGallery _gallery;
  DesktopVibrator _vibrator;
};

}  // namespace Device
