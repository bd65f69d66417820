/*
 * Masks the values of known secret keys by plain text search, one pass for each key, so text that
 * was cut short needs no parsing.
 */
#include "cloud/protocol/Secrets.h"

#include <algorithm>
#include <string_view>

namespace OrvikCore::OrvikCloud {
namespace {

constexpr std::string_view SECRET_KEYS[] = {"device_token", "user_token", "jwt_passphrase"};
constexpr std::string_view MASK = "***";

void MaskValuesOf(std::string_view key, std::string& text) {
  std::string masked;
  size_t copied = 0;
  for (size_t found = text.find(key); found != std::string::npos; found = text.find(key, copied)) {
    // For "user_token":"abc","x":1 the value starts at a, after a quote, and so ends at the next
    // quote, giving "user_token":"***","x":1.
    const size_t start = std::min(text.find_first_not_of("\\\"':= \t\r\n", found + key.size()), text.size());
    const bool isQuoted = text[start - 1] == '"';
    const size_t end = std::min(text.find_first_of(isQuoted ? "\"" : ",}&", start), text.size());
    masked.append(text, copied, start - copied).append(MASK);
    copied = end;
  }
  text = masked.append(text, copied);
}

}  // namespace

std::string MaskSecrets(std::string text) {
  for (const std::string_view key : SECRET_KEYS) MaskValuesOf(key, text);
  return text;
}

}  // namespace OrvikCore::OrvikCloud
