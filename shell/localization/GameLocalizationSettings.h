/*
 * Describes the fonts that a game hands to localisation: a table from font type to font, and a
 * list of rich fonts. The structs only hold data and list their fields by name.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/text/Font.h"

namespace OrvikCore {

/// The family of fonts that a language needs.
enum class FontType { English, Hebrew, Russian, Japanese, Chinese_Simplified, Chinese_Traditional, Thai };

// `LocalizationManager` takes the first entry whose `key` matches, so a second one for the same
// type has no effect.
struct LocalizationFont final {
  void Describe(Engine::Fields& fields) {
    fields("key", key);
    fields("defaultFont", defaultFont);
    fields("defaultFontStyle", defaultFontStyle);
  }

  FontType key = FontType::English;
  /// The name of an `Engine::Font`.
  std::string defaultFont;
  // Given only to a text whose own style is Normal; another style is kept.
  Engine::FontStyle defaultFontStyle = Engine::FontStyle::Normal;
};

struct GameLocalizationFontsSettings final {
  void Describe(Engine::Fields& fields) { fields("localizationFonts", localizationFonts); }

  std::vector<LocalizationFont> localizationFonts;
};

struct GameLocalizationRichFontsSettings final {
  void Describe(Engine::Fields& fields) { fields("fonts", fonts); }

  std::vector<std::string> fonts;
};

/// The fonts that a game gives to localisation.
struct GameLocalizationSettings final {
  void Describe(Engine::Fields& fields) {
    fields("localizationFontsSettings", localizationFontsSettings);
    fields("localizationRichFontsSettings", localizationRichFontsSettings);
  }

  // When unset, the manager keeps the fonts it has. A set but empty list replaces them with none.
  std::optional<GameLocalizationFontsSettings> localizationFontsSettings;
  std::optional<GameLocalizationRichFontsSettings> localizationRichFontsSettings;
};

}  // namespace OrvikCore
