/*
 * Hashes, encodes and reshapes texts. The hash and Base64 functions leave the real work to the
 * engine's crypto code, and the MD5 one first reduces its input to ASCII. Failed conversions are
 * logged and give an empty text. Changes of case all go through one ASCII-only letter function, so
 * the locale has no say in them.
 */
#include "framework/utils/Texts.h"

#include <algorithm>

#include "engine/net/Crypto.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::Utils {
namespace {

namespace Crypto = Engine::Crypto;

bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }
char Lower(char letter) { return IsUpper(letter) ? static_cast<char>(letter - 'A' + 'a') : letter; }

std::string ToAscii(std::string_view utf8) {
  constexpr unsigned char FIRST_CONTINUATION_BYTE = 0x80;
  constexpr unsigned char FIRST_LEAD_BYTE = 0xC0;
  std::string ascii;
  for (const unsigned char byte : utf8) {
    if (byte < FIRST_CONTINUATION_BYTE) ascii += static_cast<char>(byte);
    // The lead byte stands for its whole character and continuation bytes add nothing, so the two
    // bytes C3 A9 give a single "?".
    if (byte >= FIRST_LEAD_BYTE) ascii += '?';
  }
  return ascii;
}

}  // namespace

std::string CalculateMD5Hash(std::string_view input) {
  return Crypto::ToHex(Crypto::Md5(ToAscii(input)), /*upperCase=*/true);
}

std::string CalculateSHA1(std::string_view input) { return Crypto::ToHex(Crypto::Sha1(input)); }

std::string ConvertStringToBase64String(std::string_view text) {
  try {
    return Crypto::ToBase64(text);
  } catch (const std::exception& error) {
    SystemLogError("Failed to convert string to Base64String! stringToConvert[{}] Exception: {}", text, error.what());
    return "";
  }
}

std::string ConvertBase64StringToString(std::string_view base64String) {
  if (auto text = Crypto::FromBase64(base64String)) return std::move(*text);
  SystemLogError("Failed to convert Base64String to string! base64String[{}] Exception: The text is not Base64.",
                 base64String);
  return "";
}

std::string ConvertCamelCaseToUnderscoreCase(std::string_view str) {
  std::string result;
  for (const char letter : str) {
    // Every capital after the first letter gets its own underscore, so "MyURL" becomes "my_u_r_l".
    if (IsUpper(letter) && !result.empty()) result += '_';
    result += Lower(letter);
  }
  return result;
}

bool AssertIsValidUrl(std::string_view url, bool logErrorIfNotValid) {
  if (!Trim(url).empty()) return true;
  if (logErrorIfNotValid) SystemLogError("Url Is Null Or White Space!");
  return false;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  // For a blank text the search gives npos, which the minimum cuts down to the size, so all of it
  // is removed.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(WHITE_SPACE)));
  // With nothing left the search gives npos again, and npos + 1 wraps to 0, an empty view. The
  // result points into the caller's text and must not outlive it.
  return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

}  // namespace OrvikCore::Utils
