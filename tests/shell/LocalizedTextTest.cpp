/*
 * Checks which wording, font, style and alignment a label gets from the localization manager. Each
 * label is made after the language is set, since it takes its text from the manager when it
 * starts.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/Text.h"
#include "shell/Components.h"
#include "shell/localization/LocalizedText.h"
#include "tests/support/Stage.h"

namespace OrvikCore {
namespace {

/// There is no phone here, so every question about the device's locale fails.
class LocalizedTexts : public testing::Test, public Testing::Stage {
 protected:
  LocalizedTexts() {
    RegisterShellComponents();
    manager = Engine::Template::Load("OrvikCore/Managers/LocalizationManager")->Instantiate<LocalizationManager>();
    Step();
  }

  // Both arguments are JSON objects pasted in as they are. The returned text belongs to its node
  // on the stage.
  Engine::Text& Label(const char* text, const char* localized) {
    const auto json =
        fmt::format(R"({{"size": [900, 100], "components": {{"Text": {}, "LocalizedText": {}}}}})", text, localized);
    return *MakeOnCanvas(json)->Get<Engine::Text>();
  }

  LocalizationManager* manager;
};

TEST_F(LocalizedTexts, AFailingLocaleLeavesTheDefaultLanguage) {
  EXPECT_EQ(CountLogged("GetCountryCode: Failed!"), 1);
  EXPECT_EQ(Label("{}", R"({"key": "yes"})").GetText(), "Yes");
  // A key without a sentence is shown as it is instead of leaving the label empty.
  EXPECT_EQ(Label("{}", R"({"key": "no_such_key"})").GetText(), "no_such_key");
}

TEST_F(LocalizedTexts, TakeTheFontOfTheLanguageThatHadTheWording) {
  manager->InitSettings({{{{{FontType::Hebrew, "Hebrew", Engine::FontStyle::Italic}}}}});
  SupportedLanguage language = manager->FindLaungaugesBySystem(SystemLanguage::Hebrew).at(0);

  // The language is a copy whose file key is swapped for one that has no sentences, while the real
  // key is kept for later. The English wording then steps in, and the label must keep its own
  // font, since the Hebrew one belongs to text that is really Hebrew.
  const std::string file = std::exchange(language.languageKey, "localizedText_none");
  manager->SetLanguage(manager->currentCountry, language);
  const Engine::Text& fallback = Label(R"({"font": "Body"})", R"({"key": "yes"})");
  EXPECT_EQ(fallback.GetText(), "Yes");
  EXPECT_EQ(fallback.GetFont().GetName(), "Body");

  language.languageKey = file;
  manager->SetLanguage(manager->currentCountry, language);
  // Ignoring right-to-left order leaves the sentence as stored, yet font, style and alignment
  // still follow the language, so MiddleLeft becomes MiddleRight.
  const Engine::Text& unordered =
      Label(R"({"alignment": "MiddleLeft"})", R"({"key": "yes", "ignoreRTL": true, "rtlData": {"align": true}})");
  EXPECT_EQ(unordered.GetText(), manager->GetLocalizedSentence("yes").sentence);
  EXPECT_EQ(unordered.GetFont().GetName(), "Hebrew");
  EXPECT_EQ(unordered.GetFontStyle(), Engine::FontStyle::Italic);
  EXPECT_EQ(unordered.Alignment(), Engine::TextAnchor::MiddleRight);
}

}  // namespace
}  // namespace OrvikCore
