/*
 * Wraps OpenSSL for digests, message codes, random bytes and AES-256-GCM, and converts bytes to
 * and from hex and Base64. Bytes travel in strings, which `In`, `Out` and `Size` adapt to
 * OpenSSL's pointers and `int` lengths. Failures take two ways: an operation that ought to work
 * throws through `Require`, while input that may be malformed, as in the decoders and `Open`,
 * gives `nullopt`. `Seal` and `Open` must agree on the layout of nonce, tag and ciphertext.
 */
#include "engine/net/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

constexpr size_t NONCE_BYTES = 12;
constexpr size_t TAG_BYTES = 16;
constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// OpenSSL reads a null pointer as "leave as it is" rather than as "empty".
const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("A cryptographic operation failed");
}

// The result is raw bytes, not text; `ToHex` makes it readable.
std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(algorithm), '\0');
  Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, algorithm, nullptr) == 1);
  return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }

std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string HmacSha256(std::string_view key, std::string_view message) {
  std::string code(SHA256_DIGEST_LENGTH, '\0');
  Require(HMAC(EVP_sha256(), In(key), Size(key), In(message), message.size(), Out(code), nullptr) != nullptr);
  return code;
}

std::string ToHex(std::string_view bytes, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  // As `unsigned char` a byte above 127 stays positive and can index the digits; 0x3A gives "3a".
  for (const unsigned char byte : bytes) text += {digits[byte / 16], digits[byte % 16]};
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Every three bytes, or part of three, become four characters, and `EVP_EncodeBlock` also writes
  // a closing zero. For 5 bytes that is 8 + 1, and the resize cuts the zero off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // OpenSSL would let white space and misplaced padding pass.
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  const size_t padding = text.size() - digits.size();
  // Only '=' at the very end counts as padding; one further in stays among the digits and is
  // refused there. Empty text passes and gives empty bytes.
  if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(BASE64_ALPHABET) != std::string_view::npos) {
    return std::nullopt;
  }
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(text), Size(text)) < 0) return std::nullopt;
  // `EVP_DecodeBlock` writes three bytes for each four characters and counts padding as zero
  // bytes. "QQ==" gives 3, of which 1 remains.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToBase64Url(std::string_view bytes) {
  std::string text = ToBase64(bytes);
  std::erase(text, '=');
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
  // The plain alphabet's own signs would slip through the replacement below, so they are refused
  // first.
  if (text.find_first_of("+/") != std::string_view::npos) return std::nullopt;
  std::string plain(text);
  std::ranges::replace(plain, '-', '+');
  std::ranges::replace(plain, '_', '/');
  // Lengths of 2, 3 and 4 get 2, 1 and 0 signs. A length of 1 gets 3, which `FromBase64` refuses,
  // as one digit cannot hold a byte.
  plain.append((4 - plain.size() % 4) % 4, '=');
  return FromBase64(plain);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  // `CRYPTO_memcmp` reads the same number of bytes from both sides, so the lengths must match
  // first. Its time does not depend on where the contents differ, but unequal lengths return at
  // once.
  return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), Size(bytes)) == 1);
  return bytes;
}

std::string Seal(std::string_view key, std::string_view plain) {
  const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // GCM must not see the same nonce twice under one key, so each call draws a new one. It is no
  // secret and travels with the result.
  const std::string nonce = RandomBytes(NONCE_BYTES);
  std::string secret(plain.size(), '\0');
  std::string tag(TAG_BYTES, '\0');
  int written = 0;
  // OpenSSL gets the key as a bare pointer without a length, so the size is checked before that
  // pointer is used. The tag exists only after the final step, which is why it is fetched last.
  Require(key.size() == KEY_BYTES &&
          EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce)) == 1 &&
          EVP_EncryptUpdate(cipher.get(), Out(secret), &written, In(plain), Size(plain)) == 1 &&
          EVP_EncryptFinal_ex(cipher.get(), Out(secret) + written, &written) == 1 &&
          EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag.data()) == 1);
  // 12 bytes of nonce, 16 of tag, then as many as the plain text had: 5 bytes become 33.
  return nonce + tag + secret;
}

std::optional<std::string> Open(std::string_view key, std::string_view sealed) {
  // Sealed empty text is exactly nonce and tag, 28 bytes, so that length is still accepted.
  if (key.size() != KEY_BYTES || sealed.size() < NONCE_BYTES + TAG_BYTES) return std::nullopt;
  const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  const std::string_view nonce = sealed.substr(0, NONCE_BYTES);
  // A copy, because the control call takes a pointer that is not const.
  std::string tag(sealed.substr(NONCE_BYTES, TAG_BYTES));
  const std::string_view secret = sealed.substr(NONCE_BYTES + TAG_BYTES);
  std::string plain(secret.size(), '\0');
  int written = 0;
  // The update already writes plain text, but only the final step compares the tag. A wrong key or
  // a changed byte fails there, and what was decrypted is not returned.
  if (EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce)) != 1 ||
      EVP_DecryptUpdate(cipher.get(), Out(plain), &written, In(secret), Size(secret)) != 1 ||
      EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(cipher.get(), Out(plain) + written, &written) != 1) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace Engine::Crypto
