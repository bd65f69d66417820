/*
 * Splits a compact token at its two dots and decodes the parts, leaving the signature for
 * `IsSignedWith` to check once the caller knows the key.
 */
#include "tools/cloud/Token.h"

#include <algorithm>

#include "tools/cloud/Crypto.h"

namespace StandIn {
namespace {

constexpr std::string_view HEADER = R"({"typ":"JWT","alg":"HS256"})";
constexpr int MAX_DEPTH = 32;

/// Copying and writing JSON recurse, so deep nesting is refused while it is read.
Json ParseShallow(const std::string& text) {
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    tooDeep = tooDeep || depth > MAX_DEPTH;
    return !tooDeep;
  };
  // Broken JSON gives a discarded value here, not an exception, and deep nesting gives null below.
  // Neither is an object, so `Parse` returns none for both.
  Json value = Json::parse(text, watchDepth, false);
  return tooDeep ? Json() : value;
}

}  // namespace

std::optional<Token> Token::Parse(const std::string& text) {
  if (std::ranges::count(text, '.') != 2) return std::nullopt;
  const size_t firstDot = text.find('.');
  const size_t lastDot = text.rfind('.');
  const auto header = DecodeBase64Url(text.substr(0, firstDot));
  const auto payload = DecodeBase64Url(text.substr(firstDot + 1, lastDot - firstDot - 1));
  const auto signature = DecodeBase64Url(text.substr(lastDot + 1));
  // The header is compared as text, so the same two fields in another order or with a space
  // between them are refused.
  if (header != HEADER || !payload || !signature) return std::nullopt;

  Token token;
  // The signature covers the encoded text as it arrived, so for "a.b.c" this keeps "a.b".
  token._signedText = text.substr(0, lastDot);
  token._signature = *signature;
  token._payload = ParseShallow(*payload);
  if (!token._payload.is_object()) return std::nullopt;
  return token;
}

bool Token::IsSignedWith(const std::string& key) const { return SameSecret(_signature, Hmac(key, _signedText)); }

}  // namespace StandIn
