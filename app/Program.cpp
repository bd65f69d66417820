/*
 * Joins the simulated phone to the engine's runtime. The constructor makes the phone, and Start
 * then sets the application's identity, opens the settings in the phone's data folder, makes the
 * runtime and loads the first scene.
 */
#include "app/Program.h"

#include <filesystem>

#include "app/Components.h"
#include "device/desktop/DesktopPhone.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"

namespace App {
namespace {

constexpr const char* URL_SCHEME = "orvikpizzeria";

/// Always the game itself, which stands beside whichever program this is.
std::vector<std::string> LaunchCommand(const Options& options) {
  // The link leads to the running program's own file; a driver at /opt/game/driver thus yields
  // /opt/game/pizzeria.
  const auto game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pizzeria");
  std::vector<std::string> command = {game, "--package", options.package};
  // Made absolute because the command may later run from another working directory.
  if (!options.device.empty()) command.insert(command.end(), {"--device", std::filesystem::absolute(options.device)});
  return command;
}

}  // namespace

Program::Program(const Options& options, std::function<void(const std::string&)> onOpenLink)
    : _options(options),
      _phone(std::make_unique<Device::DesktopPhone>(Device::DesktopPhoneOptions{
          .deviceFolder = options.device,
          .packageId = options.package,
          .locale = options.locale,
          .productName = PRODUCT_NAME,
          .urlScheme = URL_SCHEME,
          .launchCommand = LaunchCommand(options),
          .onOpenLink = std::move(onOpenLink),
      })) {}

Program::~Program() {
  // The runtime goes first, while the settings are still open and the phone it polls still exists.
  _runtime.reset();
  Engine::Settings::Close();
}

bool Program::HandOverToRunningCopy() const { return _phone->HandOverToRunningCopy(_options.link); }

void Program::Start(int width, int height) {
  Engine::Application::Identifier = _options.package;
  Engine::Application::ProductName = PRODUCT_NAME;
  Engine::Application::LaunchUrl = _options.link;
  Engine::Settings::Open(_phone->DataFolder() + "/settings.db");
  _runtime = std::make_unique<Engine::Runtime>(
      Engine::Runtime::Options{width, height, _options.seed, [this] { _phone->Poll(); }, _options.utcMilliseconds});

  // Must come before the load, or the scene would name components that are not registered.
  RegisterComponents();
  Engine::Scenes::Load(0);
  Engine::Scenes::ApplyChanges();
}

}  // namespace App
