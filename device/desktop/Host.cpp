#include "device/desktop/Host.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "device/DeviceError.h"
#include "engine/storage/Files.h"

namespace Device::Host {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string Home() {
  const std::string home = Variable("HOME");
  if (home.empty()) throw DeviceError("HOME is not set: name a device folder with --device.");
  return home;
}

/// A base directory counts only when it is absolute.
std::string BaseFolder(const char* variable, const char* defaultInHome) {
  const std::string folder = Variable(variable);
  return folder.starts_with('/') ? folder : Home() + defaultInHome;
}

}  // namespace

std::string DefaultDeviceFolder() { return BaseFolder("XDG_DATA_HOME", "/.local/share") + "/orvik-games"; }

std::string PicturesFolder() {
  constexpr std::string_view ENTRY = "\nXDG_PICTURES_DIR=\"";
  constexpr std::string_view HOME = "$HOME";

  const std::string file = BaseFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs";
  const std::string lines = "\n" + Engine::Files::Read(file).value_or("");
  if (const size_t entry = lines.rfind(ENTRY); entry != std::string::npos) {
    const size_t start = entry + ENTRY.size();
    const std::string folder = lines.substr(start, lines.find_first_of("\"\n", start) - start);
    if (folder.starts_with(HOME)) return Home() + folder.substr(HOME.size());
    if (folder.starts_with('/')) return folder;
  }
  return Home() + "/Pictures";
}

Locale UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string name = Variable(variable); !name.empty()) return Locale::Parse(name);
  }
  return {};
}

DeviceInfo Describe(int sdkInt) {
  utsname system{};
  uname(&system);
  return {.model = fmt::format("{} desktop ({})", system.sysname, system.machine),
          .name = system.nodename,
          .operatingSystem = fmt::format("Android API-{} ({} {})", sdkInt, system.sysname, system.release),
          .sdkInt = sdkInt};
}

}  // namespace Device::Host
