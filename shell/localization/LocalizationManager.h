#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Singleton.h"
#include "shell/localization/Countries.h"

namespace Engine {
class Text;
}

namespace OrvikCore {

/// A wording, with the font type of the language that it came from.
struct LocalizedSentence final {
  /// The wording with `argument` in place of "{0}".
  std::string Format(std::string_view argument) const;

  std::string sentence;
  FontType fontType = FontType::English;
};

/// Chooses and stores the country and language, and gives every text its wording in that language.
class LocalizationManager final : public Engine::Singleton<LocalizationManager> {
 public:
  using FontType = OrvikCore::FontType;
  using LocalizationFont = OrvikCore::LocalizationFont;

  static constexpr auto& instance = Instance;

  /// The current language is written from right to left; false while there is no manager.
  static bool IsRightToLeft() { return Instance && Instance->currentLanguage.isRTL; }

  /// A key without a wording stands for itself.
  LocalizedSentence GetLocalizedSentence(const std::string& key) const;
  /// Stores the pair and loads its texts. Texts that are on screen keep their wording.
  void SetLanguage(const Country& country, const SupportedLanguage& language);

  void InitSettings(const GameLocalizationSettings& settings);
  const LocalizationFont* GetLocalizationFont(FontType fontType) const;
  /// A text that is bold or italic keeps its style.
  void ChangeFont(Engine::Text& text, FontType fontType) const;

  const Country_SupportedLanguages& GetSupportedCountries() const { return supportedCountries; }
  /// Of all countries, in the table's order.
  std::vector<SupportedLanguage> GetSupportedLanguages() const;
  std::vector<SupportedLanguage> FindLaungaugesBySystem(SystemLanguage systemLanguage) const;
  const std::map<std::string, LocalizedSentence>& GetLocalizedTextDic() const { return _localizedText; }

  void Describe(Engine::Fields& fields) override;

  Country_SupportedLanguages supportedCountries;
  Country currentCountry;
  SupportedLanguage currentLanguage;

 private:
  void OnInstanceCreated() override;
  void OnFirstFrame() override { SetLanguage(currentCountry, currentLanguage); }
  static std::string GetCountryCode();
  /// Takes the pair if the country has texts in that language, and the default pair otherwise.
  void Choose(const CountryEntry* country, SystemLanguage systemLanguage);
  void LoadTexts(const SupportedLanguage& language);

  std::map<std::string, LocalizedSentence> _localizedText;
  std::vector<LocalizationFont> _localizationFonts;
  Country _projectDefaultCountry;
  SupportedLanguage _projectDefaultLanguage;
};

}  // namespace OrvikCore
