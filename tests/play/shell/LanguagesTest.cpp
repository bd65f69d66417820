/*
 * Checks how a country and language are chosen, kept, worded and changed by hand. The first tests
 * start the app under various device locales, each start in its own process, and compare the
 * manager's choice. A data test then holds every localized language's text file against the
 * English one and its font. The picker tests share a fixture with the flag list open over Home and
 * tap tiles, reading the outcome from Settings, the scene and the parental gate.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Unicode.h"
#include "shell/localization/LocalizationInfo.h"
#include "shell/localization/picker/LanguagesButton.h"
#include "shell/localization/picker/LanguagesController.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/Play.h"

namespace OrvikCore {
namespace {

using Engine::Scenes;
using Engine::Settings;

std::string Choice() {
  const LocalizationManager& manager = *LocalizationManager::instance;
  return manager.currentCountry.title + " " + Engine::EnumName(manager.currentLanguage.systemLanguage);
}

TEST(Localization, TheFirstChoiceFollowsTheDevice) {
  // The choice and the codes are separate results. For ru-DE the choice falls back to United
  // States English, yet the codes stay ru DE. The old code iw is reported as he, the script part
  // of zh-Hant-TW is dropped, and a locale with no country gives en US.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"fr-CA", "Canada French", "fr CA"},
      {"iw-IL", "Israel Hebrew", "he IL"},
      {"zh-Hant-TW", "Taiwan ChineseTraditional", "zh TW"},
      {"ru-DE", "United States English", "ru DE"},
      {"ar-AE", "United States English", "ar AE"},
      {"en-NO", "United States English", "en NO"},
      {"zh", "United States English", "en US"}};
  for (const auto& [locale, choice, codes] : cases) {
    Testing::InOwnProcess([&] {
      Testing::Play play({.locale = locale});
      play.Step(3);
      std::string language, country;
      LocalizationInfo::GetLanguageCodeAndCountryCode(language, country);
      EXPECT_EQ(Choice(), choice) << locale;
      EXPECT_EQ(language + " " + country, codes) << locale;
    });
  }
}

TEST(Localization, AStoredChoiceHoldsWhileTheTableOffersIt) {
  const Testing::TemporaryFolder device;
  const auto start = [&](const char* locale, const char* choice, SystemLanguage storeNext = SystemLanguage::Unknown) {
    Testing::InOwnProcess([&] {
      Testing::Play play({.device = device.Path(), .locale = locale});
      play.Step(3);
      EXPECT_EQ(Choice(), choice);
      // Written after this start has made its choice, so it takes effect only in the next one.
      if (storeNext != SystemLanguage::Unknown) Settings::SetInt("orvikcore_language", static_cast<int>(storeNext));
    });
  };
  // The second start keeps Germany German although the device is now Italian, then stores Korean
  // beside Germany. The table has no such pair, so the third start chooses again from it-IT and
  // ends at United States English.
  start("de-DE", "Germany German");
  start("it-IT", "Germany German", SystemLanguage::Korean);
  start("it-IT", "United States English");
}

TEST(Localization, EveryLanguageHasEveryKeyAndEveryGlyph) {
  Testing::Play play;
  play.Step(3);
  const auto read = [](const SupportedLanguage& language) {
    std::map<std::string, std::string> texts;
    const auto file = Engine::Resources::LoadText("OrvikCore/Localization/" + language.languageKey);
    const Engine::Json json = Engine::ParseJson(file.value());
    for (const auto& item : json.at("items")) {
      // emplace refuses a key that is already there, so this fails on a duplicate key within one
      // file.
      EXPECT_TRUE(texts.emplace(item.at("key"), item.at("value")).second) << language.languageKey << item;
    }
    return texts;
  };

  const LocalizationManager& manager = *LocalizationManager::instance;
  // The current language stands for English here, so this relies on Play's default locale leading
  // to it.
  const auto english = read(manager.currentLanguage);
  for (const SupportedLanguage& language : manager.GetSupportedLanguages()) {
    EXPECT_TRUE(Engine::Sprite::Load(FlagCubeController::FLAGS_RESOURCES_PATH + language.textAssetName));
    // Flags are checked for every language, but those not localized have no texts or font to
    // compare.
    if (!language.isLocalaized) continue;
    const Engine::Font* font = Engine::Font::Find(manager.GetLocalizationFont(language.fontType)->defaultFont);
    ASSERT_TRUE(font);
    auto texts = read(language);
    // This has to come before the lookups below, because texts[key] adds an empty entry for a
    // missing key and would change the size.
    EXPECT_EQ(texts.size(), english.size()) << language.languageKey;
    for (const auto& [key, wording] : english) {
      SCOPED_TRACE(language.languageKey + " " + key);
      EXPECT_NE(texts[key], "");
      // The placeholder must be in both wordings or in neither; a translation that loses {0} would
      // drop the inserted value.
      EXPECT_EQ(texts[key].find("{0}") == std::string::npos, wording.find("{0}") == std::string::npos);
      for (const char32_t character : Engine::Unicode::Decode(texts[key])) {
        EXPECT_TRUE(Engine::Unicode::IsControl(character) || font->HasCharacter(character));
      }
    }
  }
}

class Picker : public testing::Test, public Testing::Play {
 protected:
  Picker() {
    BootTo("Home");
    Open();
  }

  void Open() {
    Tap(&Find<LanguagesButton>()->GetNode());
    Wait(1);
  }
  // Taps the nth tile of a country, counting from 0, since a country can show several once its
  // languages are listed. With too few tiles, at() throws and the test fails instead of tapping
  // the wrong one.
  void Pick(const std::string& country, size_t nth = 0) {
    auto tiles = Scenes::FindAll<FlagCubeController>();
    std::erase_if(tiles, [&](const FlagCubeController* tile) { return tile->country != country; });
    Tap(&tiles.at(nth)->GetNode());
    Step(3);
  }
  static bool IsOpen() { return Scenes::Find("Languages"); }
};

TEST_F(Picker, AChoiceIsStoredAndReachesTheGate) {
  Pick("United Arab Emirates");
  EXPECT_TRUE(IsOpen());
  // The first tap on Canada only narrows the list to its two languages; the choice is made by the
  // next tap, on the second tile.
  Pick("Canada");
  EXPECT_EQ(Scenes::FindAll<FlagCubeController>().size(), 2u);
  Pick("Canada", 1);

  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Settings::GetString("orvikcore_country"), "Canada");
  EXPECT_EQ(Settings::GetInt("orvikcore_language"), 14);
  EXPECT_EQ(Find("LanguagesButton/Flag")->Get<Engine::Image>()->GetSprite()->name, "flag_ca");
  WindowManager::instance->OpenPerentalControlWithAction({});
  EXPECT_EQ(Find("Header/Title")->Get<Engine::Text>()->GetText(), "Réservé aux adultes");
}

TEST_F(Picker, ClosesWithoutReloadingWhenNothingChanges) {
  // The Ref goes false if Home is reloaded, so finding it still set at the end proves that the
  // scene stayed.
  const Engine::Ref<LanguagesButton> button = Find<LanguagesButton>();
  Pick("United States");
  EXPECT_FALSE(IsOpen());

  button->OnClick();
  // The second click comes before the picker has had a frame to open, and must not open another.
  button->OnClick();
  Wait(1);
  EXPECT_EQ(Scenes::FindAll<LanguagesController>().size(), 1u);
  Pick("Canada");
  // From a country's languages, Back returns to the full list; only the next Back closes the
  // picker.
  Back();
  EXPECT_GT(Scenes::FindAll<FlagCubeController>().size(), 2u);
  Back();
  Step();
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(button);
}

}  // namespace
}  // namespace OrvikCore
