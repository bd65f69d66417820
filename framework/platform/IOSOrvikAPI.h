#pragma once

#include <cstdint>
#include <string>

namespace OrvikCore {

/// The front of the iOS plug-in. Anywhere but on an iOS device each function logs, and gives an empty result.
class IOSOrvikAPI final {
 public:
  static inline bool SuppressPlatformError = false;

  IOSOrvikAPI() = delete;

  static std::string GetCountryCode();
  /// Language and country, joined by "-".
  static std::string GetCultureInfo();
  /// The folder shared by the maker's apps, without a leading or a trailing slash.
  static std::string GetAppGroupSharedFolder();

  static std::string GetKeychainString(const std::string& key);
  static bool SetKeychainString(const std::string& key, const std::string& value);
  static bool RemoveKeychain(const std::string& key);

  static void RateApp(const std::string& fallbackRateUrl);
  static void OpenGameWithInfo(const std::string& urlScheme, const std::string& itunesLink);
  static void OpenUrl(const std::string& url);
  static void OpenAppInStore(int64_t storeId);
  static bool IsGameInstalled(const std::string& urlScheme);
  static void OnGameResume();
  static void ContactUs();

 private:
  static bool CheckCall(const char* info);
};

}  // namespace OrvikCore
