#pragma once

#include <string>

#include "tests/support/TemporaryFolder.h"

namespace Testing {

/// Has the game read a copy of its resources, which a test can damage. A template that is loaded already stays whole.
class DamagedResources {
 public:
  DamagedResources();

  /// These take a path like "templates/Device/AlertDialog.json".
  void Remove(const std::string& path) const;
  void Replace(const std::string& path, const std::string& content) const;
  void Edit(const std::string& path, const std::string& from, const std::string& to) const;

 private:
  TemporaryFolder _copy;
};

}  // namespace Testing
