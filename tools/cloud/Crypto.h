#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace StandIn {

/// 192 random bits as hexadecimal text: a token, a salt or a code.
std::string RandomSecret();

std::string ToHex(std::string_view bytes);

/// SHA-256 as hexadecimal text. Tokens are stored only in this form.
std::string Fingerprint(std::string_view secret);

/// The raw bytes of HMAC-SHA256.
std::string Hmac(std::string_view key, std::string_view message);

/// scrypt as hexadecimal text.
std::string HashPassword(std::string_view password, std::string_view salt);

/// Compares in a time that does not depend on where the two differ.
bool SameSecret(std::string_view a, std::string_view b);

/// Standard Base64 with its padding; none for anything else.
std::optional<std::string> DecodeBase64(std::string_view text);

/// base64url without padding; none for anything else.
std::optional<std::string> DecodeBase64Url(std::string_view text);

}  // namespace StandIn
