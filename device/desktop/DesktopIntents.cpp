/*
 * Finds a command for a link or package and runs it as a separate program. Web links without a
 * package and links for a store app go to the desktop's opener; others need a package whose
 * manifest declares the link's scheme and a launch command. Started programs are remembered by
 * process id until Poll finds that they have ended, so Poll has to be called repeatedly.
 */
#include "device/desktop/DesktopIntents.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "device/DeviceError.h"
#include "engine/net/Url.h"

namespace Device {
namespace {

constexpr const char* DESKTOP_OPENER = "xdg-open";
constexpr const char* LINK_OPTION = "--link";

/// Starts a program that outlives the game and shares neither its input nor its output.
pid_t Spawn(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // These pointers reach into the strings of the command, which must stay unchanged until the
  // spawn call returns.
  for (std::string& argument : command) arguments.push_back(argument.data());
  // The argument list has to end with a null pointer.
  arguments.push_back(nullptr);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A session of its own detaches the program from the game's terminal.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  pid_t child = 0;
  // The call returns its error number instead of setting errno, and looks the program up in PATH.
  const int error = posix_spawnp(&child, arguments.front(), &files, &attributes, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) throw DeviceError(fmt::format("Cannot start {}: {}", command.front(), std::strerror(error)));
  return child;
}

}  // namespace

void DesktopIntents::StartView(const std::string& url, const std::string& package) {
  std::vector<std::string> command = FindViewer(url, package);
  if (command.empty()) {
    // The link itself may carry a token, so the message names only its scheme.
    throw DeviceError(fmt::format("No app opens scheme[{}] package[{}]", Engine::Url::Scheme(url), package));
  }
  Start(url, std::move(command));
}

void DesktopIntents::Launch(const std::string& package) {
  const auto manifest = _folder.ReadManifest(package);
  if (!manifest || manifest->launchCommand.empty()) {
    throw DeviceError(fmt::format("No launch intent for package[{}]", package));
  }
  Start("package:" + package, manifest->launchCommand);
}

void DesktopIntents::Poll() {
  // Zero means still running. A finished child gives its id and an unknown one gives -1, and both
  // leave the list.
  std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

std::vector<std::string> DesktopIntents::FindViewer(const std::string& url, const std::string& package) const {
  if (Engine::Url::Scheme(url).empty()) return {};
  if (package.empty() ? Engine::Url::IsWeb(url) : _packages.IsStoreApp(package)) return {DESKTOP_OPENER, url};
  if (!package.empty()) return LinkCommand(url, package);

  // Without a package, the first installed one that takes the scheme wins.
  for (const std::string& installed : _folder.InstalledPackages()) {
    if (auto command = LinkCommand(url, installed); !command.empty()) return command;
  }
  return {};
}

std::vector<std::string> DesktopIntents::LinkCommand(const std::string& url, const std::string& package) const {
  auto manifest = _folder.ReadManifest(package);
  if (!manifest || manifest->launchCommand.empty()) return {};
  // The manifest holds a bare scheme; the added colon lets the same parser read both sides, so
  // they compare in the same form.
  if (Engine::Url::Scheme(manifest->urlScheme + ":") != Engine::Url::Scheme(url)) return {};
  manifest->launchCommand.insert(manifest->launchCommand.end(), {LINK_OPTION, url});
  return manifest->launchCommand;
}

void DesktopIntents::Start(const std::string& link, std::vector<std::string> command) {
  if (_handler) {
    _handler(link);
  } else {
    _children.push_back(Spawn(std::move(command)));
  }
}

}  // namespace Device
