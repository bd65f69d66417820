/*
 * Finds the device's language and country codes, by separate routes for the editor, iOS and
 * Android, and converts between language codes and `SystemLanguage` numbers. The two codes are
 * cached together on the first request, and `OnGameResume` drops them, so that the next request
 * reads them again. A route that can't supply both codes falls back to the phone's language, with
 * a country that is read separately or is the default. `GetSystemLanguage` has no cache and asks
 * the phone on each call.
 */
#include "shell/localization/LocalizationInfo.h"

#include <algorithm>
#include <array>

#include "device/Phone.h"
#include "engine/storage/Settings.h"
#include "framework/platform/IOSOrvikAPI.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "framework/utils/Texts.h"

namespace OrvikCore {
namespace {

/// By the number of the `SystemLanguage`.
constexpr std::array<std::string_view, 40> LANGUAGE_CODES = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nb", "pl",
    "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

struct Codes {
  std::string language, country;
};

Codes Fallback(std::string country = LocalizationInfo::DEFAULT_COUNTRY_CODE) {
  return {LocalizationInfo::GetLanguageCodeFromSystemLanguage(), std::move(country)};
}

/// Android still reports three languages by codes that were withdrawn.
std::string Modernised(const std::string& language) {
  if (language == "iw") return "he";
  if (language == "ji") return "yi";
  if (language == "in") return "id";
  return language;
}

// The script decides where there is one: "Hant" is traditional even with the country "CN". The
// country counts only when the script is empty.
bool UsesTraditionalCharacters(const Device::Locale& locale) {
  if (!locale.script.empty()) return locale.script == "Hant";
  return locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
}

Codes EditorCodes() {
  const Codes stored{Engine::Settings::GetString("Editor_OrvikCore_Localization_LanguageCode"),
                     Engine::Settings::GetString("Editor_OrvikCore_Localization_CountryCode")};
  // One stored code without the other is ignored, so the pair doesn't mix two sources.
  return stored.language.empty() || stored.country.empty() ? Fallback() : stored;
}

Codes AndroidCodes() {
  try {
    const Device::Locale locale = Device::Phone::Current().GetLocale();
    if (!locale.language.empty() && !locale.country.empty()) return {Modernised(locale.language), locale.country};
  } catch (const Device::DeviceError& error) {
    Utils::SystemLogError("Failed to create CultureInfo from Android! Exception:{}", error.what());
  }
  // Reached after an error and also when a code is empty, which isn't logged. This asks the phone
  // again through `GetSystemLanguage`, which catches a `DeviceError` itself.
  return Fallback();
}

Codes IOSCodes() {
  const std::string culture = IOSOrvikAPI::GetCultureInfo();
  if (culture.empty()) return Fallback(IOSOrvikAPI::GetCountryCode());

  // For "he-IL" the dash is at 2 and `rest` is "IL". Without a dash the whole string becomes the
  // language and the country stays empty, which ends in the error below.
  const size_t dash = culture.find('-');
  const std::string rest = dash == std::string::npos ? "" : culture.substr(dash + 1);
  const Codes codes{culture.substr(0, dash), rest.substr(0, rest.find('-'))};
  const auto isBlank = [](const std::string& code) { return Utils::Trim(code).empty(); };
  if (!isBlank(codes.language) && !isBlank(codes.country)) return codes;

  Utils::SystemLogError(
      "Failed to create CultureInfo from cultureInfoString[{}] Exception:{}", culture,
      isBlank(codes.language) ? "languageCode IsNullOrWhiteSpace!" : "countryCode IsNullOrWhiteSpace!");
  return Fallback(IOSOrvikAPI::GetCountryCode());
}

}  // namespace

void LocalizationInfo::GetLanguageCodeAndCountryCode(std::string& languageCode, std::string& countryCode) {
  // If either code is missing, both are read again.
  if (!_cachedLanguageCode || !_cachedCountryCode) {
    const Codes codes = Utils::IsEditor() ? EditorCodes() : Utils::IsIOS() ? IOSCodes() : AndroidCodes();
    _cachedLanguageCode = codes.language;
    _cachedCountryCode = codes.country;
  }
  languageCode = *_cachedLanguageCode;
  countryCode = *_cachedCountryCode;
}

void LocalizationInfo::OnGameResume() {
  _cachedLanguageCode.reset();
  _cachedCountryCode.reset();
}

SystemLanguage LocalizationInfo::GetSystemLanguage() {
  Device::Locale locale;
  try {
    locale = Device::Phone::Current().GetLocale();
  } catch (const Device::DeviceError&) {
    // A phone that can't be asked looks the same to the caller as a language outside the table.
    return SystemLanguage::Unknown;
  }
  // Chinese is settled before the table is searched, because the single "zh" there can't tell the
  // two scripts apart.
  if (locale.language == "zh") {
    return UsesTraditionalCharacters(locale) ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  // The position found is the enum's number: "iw" becomes "he", which is at 17. "ji" becomes "yi",
  // which the table lacks, so the result is Unknown.
  const auto code = std::ranges::find(LANGUAGE_CODES, Modernised(locale.language));
  return code == LANGUAGE_CODES.end() ? SystemLanguage::Unknown
                                      : static_cast<SystemLanguage>(code - LANGUAGE_CODES.begin());
}

std::string LocalizationInfo::GetLanguageCodeFromSystemLanguage(SystemLanguage systemLanguage) {
  // A negative number would turn into a huge index, so the one comparison below covers both ends
  // of the table.
  const auto index = static_cast<size_t>(systemLanguage);
  return std::string(index < LANGUAGE_CODES.size() ? LANGUAGE_CODES[index] : "en");
}

}  // namespace OrvikCore
