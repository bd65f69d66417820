/*
 * Wraps OpenSSL for making, hashing and comparing secrets and for decoding Base64. Strings carry
 * raw bytes as well as text. Failing random bytes or scrypt throw, while text that cannot be
 * decoded gives nullopt.
 */
#include "tools/cloud/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <stdexcept>

namespace StandIn {
namespace {

constexpr int SECRET_BYTES = 24;
constexpr int PASSWORD_HASH_BYTES = 32;
// The hash does not record these parameters, so changing one makes every stored password fail to
// match.
constexpr uint64_t SCRYPT_COST = 1 << 15;
constexpr uint64_t SCRYPT_BLOCK_SIZE = 8;
// scrypt needs about 128 * cost * block size, here 32 MiB, and fails above this limit. Doubling
// the cost would already go over it.
constexpr uint64_t SCRYPT_MEMORY_LIMIT = 64 << 20;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

std::string RandomSecret() {
  std::string bytes(SECRET_BYTES, '\0');
  if (RAND_bytes(Bytes(bytes), SECRET_BYTES) != 1) throw std::runtime_error("no random bytes to be had");
  return ToHex(bytes);
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  // Unsigned, or bytes from 0x80 up could be written as negative numbers.
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string Fingerprint(std::string_view secret) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(Bytes(secret), secret.size(), Bytes(digest));
  return ToHex(digest);
}

std::string Hmac(std::string_view key, std::string_view message) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(message), message.size(), Bytes(digest), nullptr);
  return digest;
}

std::string HashPassword(std::string_view password, std::string_view salt) {
  std::string hash(PASSWORD_HASH_BYTES, '\0');
  if (EVP_PBE_scrypt(password.data(), password.size(), Bytes(salt), salt.size(), SCRYPT_COST, SCRYPT_BLOCK_SIZE, 1,
                     SCRYPT_MEMORY_LIMIT, Bytes(hash), hash.size()) != 1) {
    throw std::runtime_error("scrypt failed");
  }
  return ToHex(hash);
}

bool SameSecret(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads equally many bytes from both, so the sizes must be compared first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  const size_t padding = text.size() - (text.find_last_not_of('=') + 1);
  if (text.size() % 4 != 0 || padding > 2) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size())) < 0) return std::nullopt;
  // OpenSSL decodes padding to zero bytes and counts them: "TQ==" gives three bytes, of which only
  // the "M" is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::optional<std::string> DecodeBase64Url(std::string_view text) {
  // These would otherwise pass as standard Base64 once the other two characters are replaced.
  if (text.find_first_of("+/=") != std::string_view::npos) return std::nullopt;
  std::string standard(text);
  std::ranges::replace(standard, '-', '+');
  std::ranges::replace(standard, '_', '/');
  // A length of 6 gets two signs and 8 gets none. A length of 5 gets three, which DecodeBase64
  // turns down.
  standard.append((4 - standard.size() % 4) % 4, '=');
  return DecodeBase64(standard);
}

}  // namespace StandIn
