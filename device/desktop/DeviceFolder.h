#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Device {

/// What an installed package declares about itself.
struct PackageManifest {
  std::string signature;
  std::vector<std::string> providers;
  /// The scheme of the links it opens, without "://".
  std::string urlScheme;
  std::vector<std::string> launchCommand;
};

/// The settings of the phone itself, which its owner may edit.
struct DeviceSettings {
  static constexpr int ANDROID_13 = 33;

  int sdkInt = ANDROID_13;
  /// The package ids of the store apps that count as installed.
  std::vector<std::string> storeApps;
};

/// The folder that stands for a phone, and the one place that knows its layout:
///
///     device.json                  the phone's settings
///     keychain.key                 seals every keychain; owner only
///     packages/<id>/package.json   the manifest; removing the package's folder uninstalls it
///     packages/<id>/files/         the app's own data
///     packages/<id>/keychain/      its sealed values
///     packages/<id>/links          the pipe by which a second start reaches the running app
class DeviceFolder final {
 public:
  /// Whether `name` can only mean an entry directly inside a folder.
  static bool IsBareName(std::string_view name);

  explicit DeviceFolder(std::string root) : _root(std::move(root)) {}

  const std::string& Root() const { return _root; }
  std::string KeychainKeyFile() const { return _root + "/keychain.key"; }

  /// These throw `DeviceError` for a package id that would lead out of the folder.
  std::string PackageFolder(const std::string& package) const;
  std::string FilesFolder(const std::string& package) const { return PackageFolder(package) + "/files"; }
  std::string KeychainFolder(const std::string& package) const { return PackageFolder(package) + "/keychain"; }
  std::string LinkPipe(const std::string& package) const { return PackageFolder(package) + "/links"; }

  /// The defaults when the file is missing or unreadable.
  DeviceSettings ReadSettings() const;
  void WriteSettings(const DeviceSettings& settings) const;

  /// Installs or updates a package, and sets up the phone when it is new. Throws `DeviceError` when the folder cannot
  /// be written.
  void Install(const std::string& package, const PackageManifest& manifest) const;

  /// None when the package is not installed.
  std::optional<PackageManifest> ReadManifest(const std::string& package) const;

  /// In alphabetical order.
  std::vector<std::string> InstalledPackages() const;

 private:
  std::string SettingsFile() const { return _root + "/device.json"; }
  std::string ManifestFile(const std::string& package) const { return PackageFolder(package) + "/package.json"; }
  [[noreturn]] void FailAsUnwritable() const;

  std::string _root;
};

}  // namespace Device
