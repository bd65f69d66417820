#pragma once

#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Harness.h"

namespace Testing {

/// A base, so that the folder is made before the game starts and removed after it quits.
struct OwnDevice {
  TemporaryFolder ownDeviceFolder;
};

/// The whole game, just started: on a device folder of its own unless the options name one, with seed 1 and the locale
/// "en-US" unless they give others. Static state is not reset, so a process holds one; see `InOwnProcess`.
class Play : private OwnDevice, public Drive::Harness {
 public:
  explicit Play(App::Options options = {});

  /// Lets the managers start, and goes straight to a scene without the splash.
  void BootTo(const std::string& scene);
  /// The error lines other than those of a cloud service that cannot be reached.
  std::vector<std::string> GameErrors() const;
};

/// Runs a step in a child process and expects it to have no failure. For a test that starts the game more than once:
/// every start but the last goes in here, and the last may too.
void InOwnProcess(const std::function<void()>& step);

}  // namespace Testing
