#pragma once

#include <optional>
#include <string>

#include "shell/localization/SystemLanguage.h"

namespace OrvikCore {

/// The language and country of the device itself, whatever was chosen in the picker.
class LocalizationInfo final {
 public:
  /// Two-letter codes, such as "he" and "IL". They are kept until the next resume.
  static void GetLanguageCodeAndCountryCode(std::string& languageCode, std::string& countryCode);
  static void OnGameResume();

  static SystemLanguage GetSystemLanguage();
  static std::string GetLanguageCodeFromSystemLanguage() {
    return GetLanguageCodeFromSystemLanguage(GetSystemLanguage());
  }
  static std::string GetLanguageCodeFromSystemLanguage(SystemLanguage systemLanguage);

  /// Stands in for a country that the device does not tell.
  static constexpr const char* DEFAULT_COUNTRY_CODE = "US";

 private:
  static inline std::optional<std::string> _cachedLanguageCode, _cachedCountryCode;
};

}  // namespace OrvikCore
