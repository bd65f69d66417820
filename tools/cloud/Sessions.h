#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/cloud/Database.h"

namespace StandIn {

/// A user signed in on a device.
struct Session {
  int64_t user = 0;
  std::string token;
  std::string passphrase;
};

Session OpenSession(Database& database, int64_t user, int64_t device);

/// A token is good only on the device it was given to.
std::optional<Session> FindSession(Database& database, const std::string& token, int64_t device);

}  // namespace StandIn
