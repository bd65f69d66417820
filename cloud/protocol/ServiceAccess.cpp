/*
 * Reads the service address and both passphrases from the environment and decides whether the game
 * may go online. The address must pass IsPrivate and both passphrases must be set; otherwise an
 * error names the variables, without their values, and the address is emptied.
 */
#include "cloud/protocol/ServiceAccess.h"

#include <cstdlib>

#include "engine/net/Url.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::OrvikCloud {
namespace {

constexpr const char* CLOUD_URL = "PIZZERIA_CLOUD_URL";
constexpr const char* PUBLIC_JWT_PASSPHRASE = "PIZZERIA_PUBLIC_JWT_PASSPHRASE";
constexpr const char* DEVICE_JWT_PASSPHRASE = "PIZZERIA_DEVICE_JWT_PASSPHRASE";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives null, which must not reach a std::string, so unset and empty look the
  // same from here on.
  return value ? value : "";
}

/// Requests carry passwords, so they travel in the clear only within this machine.
bool IsPrivate(const std::string& url) {
  return Engine::Url::IsWeb(url) && (Engine::Url::Scheme(url) == "https" || Engine::Url::IsLoopback(url));
}

}  // namespace

ServiceAccess ServiceAccess::FromEnvironment() {
  ServiceAccess access{Variable(CLOUD_URL), Variable(PUBLIC_JWT_PASSPHRASE), Variable(DEVICE_JWT_PASSPHRASE)};
  while (access.address.ends_with('/')) access.address.pop_back();
  // An address that was unset or held only slashes ends here without an error.
  if (access.address.empty()) return access;

  if (!IsPrivate(access.address)) {
    Utils::SystemLogError("{} must be an https address, or an http address on this machine. Playing offline.",
                          CLOUD_URL);
    access.address.clear();
  } else if (access.publicJwtPassphrase.empty() || access.deviceJwtPassphrase.empty()) {
    Utils::SystemLogError("{} needs {} and {}. Playing offline.", CLOUD_URL, PUBLIC_JWT_PASSPHRASE,
                          DEVICE_JWT_PASSPHRASE);
    access.address.clear();
  }
  return access;
}

}  // namespace OrvikCore::OrvikCloud
