/*
 * Chooses the country and language to show, loads their texts and looks up sentences and fonts. On
 * creation a stored choice comes first; without one, the device's country and language are used.
 * Both ways end in `Choose`, which takes the table's first country and language when it finds no
 * match. `SetLanguage` stores a new choice and loads the texts into one map, where later entries
 * replace earlier ones. Each sentence carries a font type, which `ChangeFont` turns into a font.
 */
#include "shell/localization/LocalizationManager.h"

#include <algorithm>

#include "device/Phone.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/ui/text/Text.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "framework/utils/Records.h"
#include "shell/localization/LocalizationInfo.h"

namespace OrvikCore {
namespace {

using Engine::Settings;

// A choice already stored on a device is found by these two names, so changing one would lose it.
constexpr const char* COUNTRY_KEY = "orvikcore_country";
constexpr const char* LANGUAGE_KEY = "orvikcore_language";
/// The framework's texts, and the game's, which overrule them.
constexpr const char* TEXT_FOLDERS[] = {"OrvikCore/Localization/", "Localization/"};

struct LocalizationItem {
  void Describe(Engine::Fields& fields) {
    fields("key", key);
    fields("value", value);
  }

  std::string key, value;
};

struct LocalizationData {
  void Describe(Engine::Fields& fields) { fields("items", items); }

  std::vector<LocalizationItem> items;
};

// Returns null when nothing matches. The pointer leads into `items`, so it holds only until that
// vector changes.
template <class Item, class Test>
const Item* FindFirst(const std::vector<Item>& items, Test test) {
  const auto found = std::ranges::find_if(items, test);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

std::string LocalizedSentence::Format(std::string_view argument) const {
  constexpr std::string_view PLACEHOLDER = "{0}";
  std::string text = sentence;
  // The search goes on behind the inserted text, so an argument that itself contains "{0}" isn't
  // filled in again. "{0} of {0}" with "3" gives "3 of 3".
  for (size_t at = text.find(PLACEHOLDER); at != std::string::npos; at = text.find(PLACEHOLDER, at + argument.size())) {
    text.replace(at, PLACEHOLDER.size(), argument);
  }
  return text;
}

void LocalizationManager::Describe(Engine::Fields& fields) {
  Singleton::Describe(fields);
  fields("supportedCountries", supportedCountries);
}

void LocalizationManager::OnInstanceCreated() {
  // The table needs at least one country with one language, as `at` throws otherwise.
  const CountryEntry& first = supportedCountries.at(0);
  _projectDefaultCountry = first.key;
  _projectDefaultLanguage = first.value.supportedLanguages.at(0);

  if (const std::string title = Settings::GetString(COUNTRY_KEY); !title.empty()) {
    const int language = Settings::GetInt(LANGUAGE_KEY, static_cast<int>(SystemLanguage::Unknown));
    // A stored title that is no longer in the table gives null, and `Choose` then takes the
    // defaults. The device isn't asked in that case.
    Choose(FindFirst(supportedCountries, [&](const CountryEntry& entry) { return entry.key == title; }),
           static_cast<SystemLanguage>(language));
    return;
  }
  const std::string code = GetCountryCode();
  const CountryEntry* country = FindFirst(supportedCountries, [&](const CountryEntry& entry) {
    return std::ranges::count(entry.key.CountryCode, code) > 0;
  });
  // With no country for the code, the device's language is still looked for in the first country.
  Choose(country ? country : &first, LocalizationInfo::GetSystemLanguage());
}

std::string LocalizationManager::GetCountryCode() {
  std::string code;
  try {
    code = Device::Phone::Current().GetLocale().country;
  } catch (const Device::DeviceError& error) {
    Utils::SystemLogError("GetCountryCode: Failed! Exception[{}]", error.what());
  }
  // Covers both a failed read and a phone that reports no country.
  if (code.empty()) code = LocalizationInfo::DEFAULT_COUNTRY_CODE;
  if (Utils::IsEditor()) Utils::SystemLog("countryCode {}", code);
  return code;
}

void LocalizationManager::Choose(const CountryEntry* country, SystemLanguage systemLanguage) {
  const auto isWanted = [systemLanguage](const SupportedLanguage& language) {
    return language.isLocalaized && language.systemLanguage == systemLanguage;
  };
  const SupportedLanguage* language = country ? FindFirst(country->value.supportedLanguages, isWanted) : nullptr;
  // Country and language change as a pair. A known country without the wanted language, or with
  // that language not localised, gives way to the default country too.
  currentCountry = language ? country->key : _projectDefaultCountry;
  currentLanguage = language ? *language : _projectDefaultLanguage;
}

void LocalizationManager::SetLanguage(const Country& country, const SupportedLanguage& language) {
  Settings::SetString(COUNTRY_KEY, country.title);
  Settings::SetInt(LANGUAGE_KEY, static_cast<int>(language.systemLanguage));
  // The choice is written out before the texts are loaded.
  Settings::Flush();
  currentCountry = country;
  currentLanguage = language;
  // The default language goes in first, so a key that the chosen language lacks still shows the
  // default text.
  LoadTexts(_projectDefaultLanguage);
  LoadTexts(language);
}

void LocalizationManager::LoadTexts(const SupportedLanguage& language) {
  for (const char* folder : TEXT_FOLDERS) {
    const auto text = Engine::Resources::LoadText(folder + language.languageKey);
    LocalizationData data;
    // A missing or unreadable file is skipped, so a language may have texts in just one of the two
    // folders.
    if (!text || !Utils::TryLoadSerializableClassFromString(*text, data)) continue;
    // The font type is kept with each sentence, so a default text shown in place of a missing one
    // brings the font type of its own language.
    for (LocalizationItem& item : data.items) _localizedText[item.key] = {std::move(item.value), language.fontType};
  }
}

LocalizedSentence LocalizationManager::GetLocalizedSentence(const std::string& key) const {
  const auto found = _localizedText.find(key);
  // An unknown key comes back as its own text, so it shows up on screen instead of failing.
  return found == _localizedText.end() ? LocalizedSentence{key, _projectDefaultLanguage.fontType} : found->second;
}

void LocalizationManager::InitSettings(const GameLocalizationSettings& settings) {
  if (settings.localizationFontsSettings) _localizationFonts = settings.localizationFontsSettings->localizationFonts;
}

// Null when the type has no entry. The pointer leads into `_localizationFonts`, which
// `InitSettings` may replace, so it shouldn't be kept.
const LocalizationFont* LocalizationManager::GetLocalizationFont(FontType fontType) const {
  return FindFirst(_localizationFonts, [fontType](const LocalizationFont& font) { return font.key == fontType; });
}

void LocalizationManager::ChangeFont(Engine::Text& text, FontType fontType) const {
  const LocalizationFont* entry = GetLocalizationFont(fontType);
  const Engine::Font* font = entry ? Engine::Font::Find(entry->defaultFont) : nullptr;
  // Without a font the text keeps its style as well.
  if (!font) return;
  text.SetFont(*font);
  if (text.GetFontStyle() == Engine::FontStyle::Normal) text.SetFontStyle(entry->defaultFontStyle);
}

// Follows the order of the table. A language listed under two countries appears twice.
std::vector<SupportedLanguage> LocalizationManager::GetSupportedLanguages() const {
  std::vector<SupportedLanguage> all;
  for (const CountryEntry& entry : supportedCountries) {
    std::ranges::copy(entry.value.supportedLanguages, std::back_inserter(all));
  }
  return all;
}

// Filters a copy, so the table stays whole. Languages without texts are included, since
// `isLocalaized` isn't looked at.
std::vector<SupportedLanguage> LocalizationManager::FindLaungaugesBySystem(SystemLanguage systemLanguage) const {
  std::vector<SupportedLanguage> languages = GetSupportedLanguages();
  std::erase_if(languages,
                [=](const SupportedLanguage& language) { return language.systemLanguage != systemLanguage; });
  return languages;
}

}  // namespace OrvikCore
