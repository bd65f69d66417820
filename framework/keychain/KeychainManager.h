#pragma once

#include <string>
#include <unordered_map>

namespace OrvikCore {

/// Small secrets that all of the maker's apps on the device share. A missing value reads as the empty text, or as 0.
class KeychainManager final {
 public:
  static constexpr const char* PRODUCTION = "Prod";

  /// The name of the run's cloud environment, set by the cloud manager. Each environment has keys of its own.
  static inline std::string Environment = PRODUCTION;

  KeychainManager() = delete;

  static std::string GetString(const std::string& key);
  static int GetInt(const std::string& key);
  static float GetFloat(const std::string& key);

  static bool SetString(const std::string& key, const std::string& value);
  static bool SetInt(const std::string& key, int value);
  static bool SetFloat(const std::string& key, float value);
  static bool DeleteKey(const std::string& key);

  /// Another app may have written meanwhile.
  static void OnGameResume() { ClearCache(); }
  static void ClearCache() { _cache.clear(); }

  static std::string GetKeyForEnvironment(const std::string& key);

 private:
  static inline std::unordered_map<std::string, std::string> _cache;
};

}  // namespace OrvikCore
