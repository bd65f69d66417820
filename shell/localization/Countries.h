#pragma once

#include <string>
#include <vector>

#include "shell/localization/GameLocalizationSettings.h"
#include "shell/localization/SystemLanguage.h"

namespace OrvikCore {

struct Country final {
  void Describe(Engine::Fields& fields);
  bool operator==(const Country& other) const { return title == other.title; }
  bool operator==(const std::string& otherTitle) const { return title == otherTitle; }

  /// Its identity, which the stored choice keeps.
  std::string title;
  std::string flagAssetName;
  /// The device country codes that belong to it.
  std::vector<std::string> CountryCode;
};

struct SupportedLanguage final {
  void Describe(Engine::Fields& fields);

  /// Its identity inside a country.
  SystemLanguage systemLanguage = SystemLanguage::Unknown;
  /// The sprite that shows its name.
  std::string textAssetName;
  /// Without texts it is shown as not yet available, and never chosen.
  bool isLocalaized = true;
  FontType fontType = FontType::English;
  /// The name of its text files.
  std::string languageKey;
  bool isRTL = false;
};

struct SupportedLanguages final {
  void Describe(Engine::Fields& fields) { fields("supportedLanguages", supportedLanguages); }

  std::vector<SupportedLanguage> supportedLanguages;
};

struct CountryEntry final {
  void Describe(Engine::Fields& fields);

  Country key;
  SupportedLanguages value;
};

/// The table of countries, in the picker's order. Its first country and that country's first language are the default.
using Country_SupportedLanguages = std::vector<CountryEntry>;

}  // namespace OrvikCore
