#pragma once

#include <functional>
#include <memory>

#include "app/Options.h"
#include "engine/runtime/Runtime.h"

namespace Device {
class DesktopPhone;
}

namespace App {

inline constexpr const char* PRODUCT_NAME = "Orvik Pizzeria";

/// The whole game on its phone, without a window: the real one and the driver both run this. Both steps throw
/// std::runtime_error with a line for the user.
class Program final {
 public:
  /// Installs the package on the device. `onOpenLink`, if given, takes the links that would go to other apps.
  explicit Program(const Options& options, std::function<void(const std::string&)> onOpenLink = {});
  ~Program();

  /// True when the package is running already and has been given the link: this copy should then end.
  bool HandOverToRunningCopy() const;
  /// Opens the settings and loads the first scene, for a logical screen of this size.
  void Start(int width, int height);

  Engine::Runtime& GetRuntime() { return *_runtime; }

 private:
  Options _options;
  std::unique_ptr<Device::DesktopPhone> _phone;
  std::unique_ptr<Engine::Runtime> _runtime;
};

}  // namespace App
