/*
 * Cuts a locale name into parts at "-" or "_", and tells script from country by length alone.
 */
#include "device/Locale.h"

#include <algorithm>
#include <cctype>

namespace Device {
namespace {

constexpr size_t SCRIPT_LENGTH = 4;
constexpr size_t LONGEST_CODE = 3;

std::string Converted(std::string_view text, int (*convert)(int)) {
  std::string result(text);
  // The letter is taken as unsigned char because the C conversions are undefined for negative
  // values.
  std::ranges::transform(result, result.begin(), [convert](unsigned char letter) { return convert(letter); });
  return result;
}

std::string_view TakePart(std::string_view& rest) {
  const std::string_view part = rest.substr(0, rest.find_first_of("-_"));
  // The last part has no separator after it, so the step past one is capped at what remains.
  rest.remove_prefix(std::min(rest.size(), part.size() + 1));
  return part;
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
  std::string_view rest = name.substr(0, name.find_first_of(".@"));
  if (rest == "C" || rest == "POSIX") return {};

  Locale locale{.language = Converted(TakePart(rest), std::tolower)};
  std::string_view part = TakePart(rest);
  if (part.size() == SCRIPT_LENGTH) {
    locale.script = Converted(part.substr(0, 1), std::toupper) + Converted(part.substr(1), std::tolower);
    part = TakePart(rest);
  }
  // A longer part is no country and is dropped; "zh-Hant-TW" arrives here with "TW", and "es-419"
  // with "419".
  if (part.size() <= LONGEST_CODE) locale.country = Converted(part, std::toupper);
  return locale;
}

}  // namespace Device
