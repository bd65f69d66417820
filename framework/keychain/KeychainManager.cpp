/*
 * Keeps small text and number values per key, with a cache in front of the platform's own store.
 * Each read, write or delete first turns the key into its environment form, and both the cache and
 * the store use that form. Numbers travel as text through the same string calls. Writes and
 * deletes go to the store first and touch the cache after success, so a failed one leaves the
 * cached value as it was.
 */
#include "framework/keychain/KeychainManager.h"

#include "framework/keychain/AndroidKeycainManager.h"
#include "framework/keychain/EditorKeychain.h"
#include "framework/platform/IOSOrvikAPI.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Numbers.h"
#include "framework/utils/Platform.h"

namespace OrvikCore {
namespace {

class IOSKeychain final : public KeychainStore {
 public:
  std::string GetString(const std::string& key) override { return IOSOrvikAPI::GetKeychainString(key); }
  bool SetString(const std::string& key, const std::string& value) override {
    return IOSOrvikAPI::SetKeychainString(key, value);
  }
  bool DeleteKey(const std::string& key) override { return IOSOrvikAPI::RemoveKeychain(key); }
};

// The editor is tested first because the iOS test can hold in an editor run too. Whatever is
// neither falls through to the Android store.
KeychainStore& PlatformStore() {
  static EditorKeychain editor;
  static IOSKeychain ios;
  if (Utils::IsEditor()) return editor;
  if (Utils::IsIOS()) return ios;
  return *AndroidKeycainManager::Instance;
}

template <class Number>
Number GetNumber(const std::string& key, const char* kind) {
  const std::string text = KeychainManager::GetString(key);
  const auto number = Utils::ParseNumber<Number>(text);
  // Absent text gives 0 silently; text that does not parse, such as "abc", gives 0 and an error.
  if (!number && !text.empty()) Utils::SystemLogError("value in key[{}] is not {}!", key, kind);
  return number.value_or(0);
}

}  // namespace

std::string KeychainManager::GetString(const std::string& key) {
  const std::string storedKey = GetKeyForEnvironment(key);
  if (const auto cached = _cache.find(storedKey); cached != _cache.end()) return cached->second;
  // A missing value is cached too, as the empty text, so the store is not asked again until the
  // cache is cleared or the key is written or deleted.
  return _cache[storedKey] = PlatformStore().GetString(storedKey);
}

int KeychainManager::GetInt(const std::string& key) { return GetNumber<int>(key, "an int"); }

float KeychainManager::GetFloat(const std::string& key) { return GetNumber<float>(key, "a float"); }

bool KeychainManager::SetString(const std::string& key, const std::string& value) {
  const std::string storedKey = GetKeyForEnvironment(key);
  if (!PlatformStore().SetString(storedKey, value)) return false;
  _cache[storedKey] = value;
  return true;
}

bool KeychainManager::SetInt(const std::string& key, int value) { return SetString(key, std::to_string(value)); }

bool KeychainManager::SetFloat(const std::string& key, float value) { return SetString(key, fmt::format("{}", value)); }

bool KeychainManager::DeleteKey(const std::string& key) {
  const std::string storedKey = GetKeyForEnvironment(key);
  if (!PlatformStore().DeleteKey(storedKey)) return false;
  _cache.erase(storedKey);
  return true;
}

std::string KeychainManager::GetKeyForEnvironment(const std::string& key) {
  // With Environment "Stage", the key "token" is stored as "Stage_token"; in production it stays
  // "token".
  return Environment == PRODUCTION ? key : Environment + "_" + key;
}

}  // namespace OrvikCore
