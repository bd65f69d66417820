#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Device {

/// The keychain plug-in: protected texts of this app, which it can bring to and fetch from the maker's other apps. It
/// answers by native messages to the object `RECEIVER`. Every call may throw `DeviceError`.
class KeychainApi {
 public:
  static constexpr const char* RECEIVER = "AndroidKeycainManager";
  /// Ends every write or deletion that named other apps.
  static constexpr const char* FINISHED_CHANGING_VALUE = "FinishedChangingValue";
  /// Ends every import, with "true" or "false".
  static constexpr const char* ON_GET_ALL_DATA = "OnGetAllData";

  virtual ~KeychainApi() = default;

  virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
  virtual void SetValue(const std::string& key, const std::string& value,
                        const std::vector<std::string>& otherApps) = 0;
  virtual bool Delete(const std::string& key, const std::vector<std::string>& otherApps) = 0;
  /// Whether what this app stored can still be read.
  virtual bool CanGetFirstValue() const = 0;
  virtual void ClearAll() = 0;
  /// Copies the keychain of `package` into this app's.
  virtual void TryToGetDataFromExternalApp(const std::string& package) = 0;
};

}  // namespace Device
