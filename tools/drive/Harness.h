#pragma once

#include <memory>

#include "app/Options.h"
#include "tools/drive/Driver.h"

namespace App {
class Program;
}

namespace Engine::Gl {
class ContextThread;
}

namespace Drive {

/// The package was running already, and has been given the link.
struct HandedOver final : std::runtime_error {
  HandedOver() : std::runtime_error("The game is already running on this device") {}
};

/// The whole game under the driver. Destroying it quits as the user would.
class Harness : public Driver {
 public:
  explicit Harness(App::Options options);
  ~Harness() override;

  Engine::Runtime& GetRuntime() override;
  const App::Options& GetOptions() const { return _options; }

 private:
  App::Options _options;
  /// Outlives the program, whose pictures may be on their way to the graphics driver.
  std::unique_ptr<Engine::Gl::ContextThread> _context;
  std::unique_ptr<App::Program> _program;
};

}  // namespace Drive
