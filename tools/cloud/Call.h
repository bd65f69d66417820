#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "tools/cloud/Token.h"

namespace StandIn {

/// Thrown to turn a call down. Its text becomes the reply's "error".
struct Refusal final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One operation's verified payload, and who sent it.
struct Call {
  Json fields;
  int64_t device = 0;  ///< 0 under the public key.
  int64_t user = 0;    ///< 0 unless a user's passphrase signed.

  /// A field that is missing or of another type refuses the call.
  const Json& Field(const std::string& key, Json::value_t type) const;
  std::string Text(const std::string& key) const;
  int64_t Number(const std::string& key) const;
  const Json& Object(const std::string& key) const { return Field(key, Json::value_t::object); }
};

}  // namespace StandIn
