#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/storage/Settings.h"

struct sqlite3;

namespace Engine {

/// The SQLite database behind Settings. Every operation throws an Error when it fails.
class SettingsFile final {
 public:
  using Values = std::unordered_map<std::string, Settings::Value>;

  struct Error : std::runtime_error {
    Error(const std::string& message, bool damage) : runtime_error(message), isDamage(damage) {}

    /// The file's content is at fault, not the disk or the permissions.
    bool isDamage;
  };

  explicit SettingsFile(const std::string& path);

  Values Load();

  /// Stores the `changed` keys in one transaction; those that `values` lacks are deleted.
  void Save(const Values& values, const std::unordered_set<std::string>& changed);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace Engine
