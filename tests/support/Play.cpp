/*
 * Completes the start options, filters the error lines, and runs steps in forked processes.
 */
#include "tests/support/Play.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

App::Options Completed(App::Options options, const std::string& ownDevice) {
  if (options.device.empty()) options.device = ownDevice;
  if (options.locale.empty()) options.locale = "en-US";
  if (!options.seed) options.seed = 1;
  return options;
}

}  // namespace

Play::Play(App::Options options) : Harness(Completed(std::move(options), ownDeviceFolder.Path())) {}

void Play::BootTo(const std::string& scene) {
  Step(3);
  Load(scene);
}

std::vector<std::string> Play::GameErrors() const {
  std::vector<std::string> errors = Errors();
  for (const char* offline : {"SendRequest: ", "responseText is null", "OrvikCore.OrvikCloud.", "_initSafeCounter"}) {
    // Only the start of a line is compared.
    std::erase_if(errors, [offline](const std::string& line) { return line.starts_with(offline); });
  }
  return errors;
}

void InOwnProcess(const std::function<void()>& step) {
  // Text still in the buffers would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    EXPECT_NO_THROW(step());
    std::fflush(nullptr);
    // Leaves without running the exit handlers and static destructors inherited from the parent,
    // hence the flush above. A failure becomes status 1; a crash also gives the parent a status
    // other than 0.
    _exit(testing::Test::HasFailure());
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "The step failed in its own process";
}

}  // namespace Testing
