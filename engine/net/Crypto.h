#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Hashes, encodings and encryption. Digests, keys and sealed data are raw bytes in strings.
namespace Engine::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view message);

std::string ToHex(std::string_view bytes, bool upperCase = false);

std::string ToBase64(std::string_view bytes);
/// None unless the text is padded Base64 and nothing else.
std::optional<std::string> FromBase64(std::string_view text);

/// The alphabet with "-" and "_", written without padding and read with or without.
std::string ToBase64Url(std::string_view bytes);
std::optional<std::string> FromBase64Url(std::string_view text);

/// Takes the same time wherever the first difference lies, so that a signature cannot be guessed byte by byte.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

/// Bytes from the system's entropy, which no seed repeats.
std::string RandomBytes(size_t count);

inline constexpr size_t KEY_BYTES = 32;

/// Encrypts and authenticates with AES-256-GCM under a fresh nonce. Throws unless the key has KEY_BYTES.
std::string Seal(std::string_view key, std::string_view plain);
/// None when the key is not the one that sealed the data, or the data has been changed.
std::optional<std::string> Open(std::string_view key, std::string_view sealed);

}  // namespace Engine::Crypto
