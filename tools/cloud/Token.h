#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace StandIn {

using Json = nlohmann::ordered_json;

/// A JSON Web Token as it arrived. Its payload says whose key signed it, so it is read first and verified afterwards.
class Token final {
 public:
  /// None unless the text is a compact HS256 token whose payload is an object.
  static std::optional<Token> Parse(const std::string& text);

  const Json& Payload() const { return _payload; }
  bool IsSignedWith(const std::string& key) const;

 private:
  std::string _signedText;
  std::string _signature;
  Json _payload;
};

}  // namespace StandIn
