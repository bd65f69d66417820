#include "framework/keychain/AndroidKeycainManager.h"

#include "device/Phone.h"
#include "engine/storage/Settings.h"
#include "framework/files/AndroidOrvikGamesOnDeviceGetter.h"
#include "framework/keychain/KeychainManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Texts.h"

namespace OrvikCore {
namespace {

constexpr int ANDROID_11 = 30;
constexpr const char* FLAG_SET = "1";
constexpr const char* RESERVED_PREFIXES[] = {"type!", "aes!"};
constexpr const char* SYNCED_KEYS[] = {"user_token",      "device_token",        "user_jwt_passphrase",
                                       "user_sign_state", "device_token_salt",   "email",
                                       "password",        "total_devices_count", "active_devices_count"};

std::vector<std::string> OtherApps() {
  return AndroidOrvikGamesOnDeviceGetter::Instance->GetOrvikAppsOnDeviceNotThis();
}

void LogFailure(const std::string& key, const Device::DeviceError& error) {
  Utils::SystemLogError("Keychain: Failed! key[{}] Exception[{}]", key, error.what());
}

}  // namespace

std::string AndroidKeycainManager::GetString(const std::string& key) { return FindValue(key).value_or(""); }

bool AndroidKeycainManager::SetString(const std::string& key, const std::string& value) {
  for (const char* prefix : RESERVED_PREFIXES) {
    if (key.starts_with(prefix)) {
      Utils::SystemLogError("can't save key starts with {}", prefix);
      return false;
    }
  }
  if (FindValue(key) == value) return true;
  return ChangeValue(key, [&](const std::vector<std::string>& otherApps) {
    Api().SetValue(key, value, otherApps);
    return true;
  });
}

bool AndroidKeycainManager::DeleteKey(const std::string& key) {
  return ChangeValue(key, [&](const std::vector<std::string>& otherApps) { return Api().Delete(key, otherApps); });
}

void AndroidKeycainManager::SyncKeycainIfNeeded() {
  if (!NeedsSync()) return;
  if (!OtherApps().empty()) {
    for (const char* key : SYNCED_KEYS) {
      if (const std::string value = KeychainManager::GetString(key); !value.empty()) {
        KeychainManager::SetString(key, value);
      }
    }
  }
  SetString(SYNCED_DATA_FLAG, FLAG_SET);
}

void AndroidKeycainManager::Describe(Engine::Fields& fields) {
  Singleton::Describe(fields);
  fields.Operation(Device::KeychainApi::ON_GET_ALL_DATA, this, &AndroidKeycainManager::OnGetAllData);
  fields.Operation(Device::KeychainApi::FINISHED_CHANGING_VALUE, this, &AndroidKeycainManager::FinishedChangingValue);
}

void AndroidKeycainManager::OnFirstFrame() { StartRoutine(StartUp()); }

Engine::Routine AndroidKeycainManager::StartUp() {
  try {
    if (!HasReadableData()) {
      co_await ImportFromOtherApps();
      Engine::Settings::SetInt(HAVE_DATA, 1);
    }
    // What was read before the import is stale, and the sync would write it back.
    KeychainManager::ClearCache();
    SyncKeycainIfNeeded();
    _isReady = true;
  } catch (const Device::DeviceError& error) {
    Utils::SystemLogError("Keychain start-up: Failed! Exception[{}]", error.what());
  }
}

bool AndroidKeycainManager::HasReadableData() {
  const bool needsSync = NeedsSync();
  if (Engine::Settings::GetInt(HAVE_DATA) == 0 || needsSync) return false;
  if (Api().CanGetFirstValue()) return true;
  Engine::Settings::SetInt(HAVE_DATA, 0);
  Api().ClearAll();
  return false;
}

Engine::Routine AndroidKeycainManager::ImportFromOtherApps() {
  _getDataSuccess = false;
  for (const std::string& package : OtherApps()) {
    if (!RequestImport(package)) continue;
    co_await Engine::Until([this] { return _getDataResult; });
    if (_getDataSuccess) co_return;
  }
}

bool AndroidKeycainManager::RequestImport(const std::string& package) {
  _getDataResult = false;
  try {
    Api().TryToGetDataFromExternalApp(package);
    return true;
  } catch (const Device::DeviceError&) {
    return false;
  }
}

bool AndroidKeycainManager::NeedsSync() {
  return Device::Phone::Current().GetDeviceInfo().sdkInt >= ANDROID_11 && Api().GetValue(SYNCED_DATA_FLAG) != FLAG_SET;
}

std::optional<std::string> AndroidKeycainManager::FindValue(const std::string& key) {
  try {
    return Api().GetValue(key);
  } catch (const Device::DeviceError& error) {
    LogFailure(key, error);
    return std::nullopt;
  }
}

bool AndroidKeycainManager::ChangeValue(const std::string& key,
                                        const std::function<bool(const std::vector<std::string>&)>& change) {
  const std::vector<std::string> otherApps = OtherApps();
  _isChangingValue = !otherApps.empty();
  try {
    return change(otherApps);
  } catch (const Device::DeviceError& error) {
    _isChangingValue = false;
    LogFailure(key, error);
    return false;
  }
}

void AndroidKeycainManager::OnGetAllData(const std::string& success) {
  _getDataResult = true;
  // A copy from an app that has not had the sync may be incomplete, and does not count.
  _getDataSuccess = Utils::EqualsIgnoringCase(success, "true") && !NeedsSync();
}

void AndroidKeycainManager::FinishedChangingValue(const std::string& /*message*/) { _isChangingValue = false; }

Device::KeychainApi& AndroidKeycainManager::Api() {
  if (!_keychainApiInstance) _keychainApiInstance = &Device::Phone::Current().GetKeychain();
  return *_keychainApiInstance;
}

}  // namespace OrvikCore
