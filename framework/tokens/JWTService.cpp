#include "framework/tokens/JWTService.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/net/Crypto.h"

namespace OrvikCore {
namespace {

[[noreturn]] void Refuse(const std::string& reason) {
  throw InvalidTokenException("Invalid token specified: " + reason);
}

std::string_view TakePiece(std::string_view& rest) {
  const std::string_view piece = rest.substr(0, rest.find('.'));
  rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
  return piece;
}

}  // namespace

void JWTService::Header::Describe(Engine::Fields& fields) {
  fields("typ", typ);
  fields("alg", alg);
}

std::string JWTService::GenerateToken(std::string_view payload, std::string_view secret) {
  const std::string signedText = Base64Encode(Engine::ToJson(Header{})) + "." + Base64Encode(payload);
  return signedText + "." + Base64Encode(HmacSHA256(signedText, secret));
}

std::string JWTService::Decode(std::string_view token, std::string_view secret, bool verify) {
  if (std::ranges::count(token, '.') < 2) Refuse("The token has fewer than three parts.");
  std::string_view rest = token;
  const std::string_view header = TakePiece(rest);
  const std::string_view payload = TakePiece(rest);
  const std::string_view signature = TakePiece(rest);

  std::string text = Base64Decode(payload);
  if (!verify) return text;
  if (secret.empty()) Refuse(fmt::format("secret is null! token[{}]", token));
  const std::string expected = HmacSHA256(fmt::format("{}.{}", header, payload), secret);
  if (!Engine::Crypto::ConstantTimeEquals(Base64Decode(signature), expected)) Refuse("Signature verification failed!");
  return text;
}

std::string JWTService::HmacSHA256(std::string_view token, std::string_view secret) {
  return Engine::Crypto::HmacSha256(secret, token);
}

std::string JWTService::Base64Encode(std::string_view source) { return Engine::Crypto::ToBase64Url(source); }

std::string JWTService::Base64Decode(std::string_view encoded) {
  auto bytes = Engine::Crypto::FromBase64Url(encoded);
  if (!bytes) Refuse("A part of the token is not base64url.");
  return std::move(*bytes);
}

}  // namespace OrvikCore
