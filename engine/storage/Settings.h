#pragma once

#include <optional>
#include <string>
#include <variant>

namespace Engine {

/// Integers, floats and texts by key, kept between runs. Reads and writes touch only memory; the changes reach the disk
/// together, on Flush() or within a second. Until a file is opened the values simply live in memory.
class Settings final {
 public:
  using Value = std::variant<int, float, std::string>;

  Settings() = delete;

  /// Loads the store, or makes it and its folder. A damaged one is set aside as "<file>.damaged".
  /// Throws std::runtime_error, with a line for the user, when the file cannot be written.
  static void Open(const std::string& file);

  /// Flushes, and forgets every value.
  static void Close();

  /// A missing key, or one that holds another type, gives the default.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static std::optional<Value> Get(const std::string& key);

  static void SetInt(const std::string& key, int value) { Set(key, value); }
  static void SetFloat(const std::string& key, float value) { Set(key, value); }
  static void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  static void Set(const std::string& key, Value value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  /// Writes all changes or none. After a failure, which is logged, they are tried again later.
  static bool Flush();

  /// Called once a frame with the real time that has passed since the previous call.
  static void Tick(double realSeconds);
};

}  // namespace Engine
