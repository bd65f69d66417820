#pragma once

#include "framework/keychain/KeychainStore.h"

namespace OrvikCore {

/// The keychain of an editor run: one JSON file beside the data folder, which a developer can read and change.
class EditorKeychain final : public KeychainStore {
 public:
  std::string GetString(const std::string& key) override;
  bool SetString(const std::string& key, const std::string& value) override;
  bool DeleteKey(const std::string& key) override;
};

}  // namespace OrvikCore
