#pragma once

#include <string>

namespace OrvikCore::OrvikCloud {

/// Where the cloud service is, and the two keys agreed with it. They come from the environment and are never logged.
struct ServiceAccess {
  /// Settings that cannot be used safely are logged and leave `address` empty.
  static ServiceAccess FromEnvironment();

  /// Without a trailing slash. Empty makes every request fail as without a network.
  std::string address;
  std::string publicJwtPassphrase;
  std::string deviceJwtPassphrase;
};

}  // namespace OrvikCore::OrvikCloud
