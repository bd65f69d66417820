#pragma once

#include "device/KeychainApi.h"
#include "engine/scene/Singleton.h"
#include "framework/keychain/KeychainStore.h"

namespace OrvikCore {

/// The Android store behind `KeychainManager`. On its first run it imports the keychain of another of the maker's apps,
/// and it brings every change to all of them.
class AndroidKeycainManager final : public Engine::Singleton<AndroidKeycainManager>, public KeychainStore {
 public:
  /// The start-up sequence has ended, so a missing value really is missing.
  bool IsReady() const { return _isReady; }
  /// A change is on its way to the other apps. Focus changes that this causes are no pause or resume.
  bool IsChangingValue() const { return _isChangingValue; }

  std::string GetString(const std::string& key) override;
  bool SetString(const std::string& key, const std::string& value) override;
  bool DeleteKey(const std::string& key) override;

  /// From Android 11 on, marks the keychain as synced with the other apps, once.
  void SyncKeycainIfNeeded();

  void Describe(Engine::Fields& fields) override;

 private:
  static constexpr const char* HAVE_DATA = "OrvikCore_AndroidKeychain_HaveData";
  static constexpr const char* SYNCED_DATA_FLAG = "OrvikCore_AndroidKeychain_SyncedDataFlag";

  void OnFirstFrame() override;

  Engine::Routine StartUp();
  bool HasReadableData();
  Engine::Routine ImportFromOtherApps();
  bool RequestImport(const std::string& package);
  bool NeedsSync();

  std::optional<std::string> FindValue(const std::string& key);
  /// Runs a native write or deletion with the list of the other apps.
  bool ChangeValue(const std::string& key, const std::function<bool(const std::vector<std::string>&)>& change);

  void OnGetAllData(const std::string& success);
  void FinishedChangingValue(const std::string& message);

  /// Obtained on first use, since a launch by link reads the keychain before the first frame.
  Device::KeychainApi& Api();

  Device::KeychainApi* _keychainApiInstance = nullptr;
  bool _isReady = false;
  bool _isChangingValue = false;
  bool _getDataResult = false;
  bool _getDataSuccess = false;
};

}  // namespace OrvikCore
