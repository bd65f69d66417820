#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace OrvikCore {

class InvalidTokenException final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Makes and reads compact JSON web tokens signed with HMAC-SHA256.
class JWTService final {
 public:
  JWTService() = delete;

  /// The payload is used as it is.
  static std::string GenerateToken(std::string_view payload, std::string_view secret);

  template <class Record>
    requires requires(Record record, Engine::Fields fields) { record.Describe(fields); }
  static std::string GenerateToken(const Record& payload, std::string_view secret) {
    return GenerateToken(Engine::ToJson(payload), secret);
  }

  /// Gives the payload, or throws `InvalidTokenException`. An empty secret verifies nothing, since anyone could sign
  /// with it.
  static std::string Decode(std::string_view token, std::string_view secret = {}, bool verify = false);

 private:
  struct Header {
    std::string typ = "JWT";
    std::string alg = "HS256";

    void Describe(Engine::Fields& fields);
  };

  static std::string HmacSHA256(std::string_view token, std::string_view secret);
  static std::string Base64Encode(std::string_view source);
  static std::string Base64Decode(std::string_view encoded);
};

}  // namespace OrvikCore
