#include "device/desktop/DeviceFolder.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "device/DeviceError.h"
#include "engine/storage/Files.h"

namespace Device {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PackageManifest, signature, providers, urlScheme, launchCommand)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DeviceSettings, sdkInt, storeApps)

namespace {

constexpr int INDENT = 2;

template <typename Record>
std::optional<Record> ReadRecord(const std::string& path) {
  const auto text = Engine::Files::Read(path);
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text).get<Record>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

bool WriteRecord(const std::string& path, const nlohmann::json& record) {
  return Engine::Files::Write(path, record.dump(INDENT, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace

bool DeviceFolder::IsBareName(std::string_view name) {
  constexpr std::string_view FORBIDDEN("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(FORBIDDEN) == std::string_view::npos;
}

std::string DeviceFolder::PackageFolder(const std::string& package) const {
  if (!IsBareName(package)) throw DeviceError(fmt::format("\"{}\" is not a package id.", package));
  return _root + "/packages/" + package;
}

DeviceSettings DeviceFolder::ReadSettings() const {
  return ReadRecord<DeviceSettings>(SettingsFile()).value_or(DeviceSettings{});
}

void DeviceFolder::WriteSettings(const DeviceSettings& settings) const {
  if (!WriteRecord(SettingsFile(), settings)) FailAsUnwritable();
}

void DeviceFolder::Install(const std::string& package, const PackageManifest& manifest) const {
  if (!Engine::Files::MakeFolder(FilesFolder(package)) || !WriteRecord(ManifestFile(package), manifest)) {
    FailAsUnwritable();
  }
  if (!Engine::Files::Exists(SettingsFile())) WriteSettings({});
}

std::optional<PackageManifest> DeviceFolder::ReadManifest(const std::string& package) const {
  if (!IsBareName(package)) return std::nullopt;
  return ReadRecord<PackageManifest>(ManifestFile(package));
}

std::vector<std::string> DeviceFolder::InstalledPackages() const {
  std::vector<std::string> packages = Engine::Files::List(_root + "/packages");
  std::erase_if(packages, [this](const std::string& package) { return !ReadManifest(package); });
  return packages;
}

void DeviceFolder::FailAsUnwritable() const {
  throw DeviceError(fmt::format("Cannot write to the device folder {}: {}", _root, Engine::Files::LastError()));
}

}  // namespace Device
