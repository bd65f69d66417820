#pragma once

#include <string>

namespace OrvikCore {

/// Where a platform keeps the values of `KeychainManager`. A missing value reads as the empty text.
class KeychainStore {
 public:
  virtual std::string GetString(const std::string& key) = 0;
  virtual bool SetString(const std::string& key, const std::string& value) = 0;
  virtual bool DeleteKey(const std::string& key) = 0;

 protected:
  ~KeychainStore() = default;
};

}  // namespace OrvikCore
