#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/storage/Files.h"

namespace Testing {

/// A new empty folder that goes away, with all that is in it, at the end of the test.
class TemporaryFolder final {
 public:
  TemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    _path = std::string(base ? base : "/tmp") + "/pizzeria-test-XXXXXX";
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { Engine::Files::RemoveFolder(_path); }

  const std::string& Path() const { return _path; }
  std::string operator/(const std::string& name) const { return _path + "/" + name; }

 private:
  std::string _path;
};

}  // namespace Testing
