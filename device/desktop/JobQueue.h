#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Device {

/// Work that a phone would do in the background. Here it waits for the start of the next frame.
class JobQueue final {
 public:
  void Post(std::function<void()> job) { _jobs.push_back(std::move(job)); }

  /// Jobs posted meanwhile wait for the next call.
  void Run() {
    for (const auto& job : std::exchange(_jobs, {})) job();
  }

 private:
  std::vector<std::function<void()>> _jobs;
};

}  // namespace Device
