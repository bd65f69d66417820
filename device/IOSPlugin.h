#pragma once

#include <cstdint>
#include <string>

namespace Device {

/// The functions of the iOS plug-in. It reports by native messages to the object `RECEIVER`.
class IOSPlugin {
 public:
  static constexpr const char* RECEIVER = "NativeEventsReceiver";
  static constexpr const char* ON_REACHABILITY_CHANGED = "OnReachabilityChanged";
  static constexpr const char* ON_APPSTORE_CLOSED = "OnAppstoreClosed";

  /// The plug-in of an iOS build, which sets it at start-up; none anywhere else.
  static inline IOSPlugin* Current = nullptr;

  virtual ~IOSPlugin() = default;

  virtual std::string GetCountryCode() = 0;
  virtual std::string GetCultureInfo() = 0;
  virtual std::string GetAppGroupSharedFolder() = 0;
  virtual std::string GetKeychainString(const std::string& key) = 0;
  virtual bool SetKeychainString(const std::string& key, const std::string& value) = 0;
  virtual bool RemoveKeychain(const std::string& key) = 0;
  virtual void RateApp(const std::string& fallbackRateUrl) = 0;
  virtual void OpenGameWithInfo(const std::string& urlScheme, const std::string& itunesLink) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  /// Shows the store's sheet for an app.
  virtual void OpenAppInStore(int64_t storeId) = 0;
  virtual bool IsGameInstalled(const std::string& urlScheme) = 0;
  virtual void OnGameResume() = 0;
  virtual void ContactUs() = 0;
};

}  // namespace Device
