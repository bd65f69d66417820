#pragma once

#include <string>

#include "shell/localization/LocalizationManager.h"
#include "shell/localization/rtl/RTLUtils.h"

namespace OrvikCore {

/// Gives the `Text` on its node the wording of a key, in the language's font and reading order. It does so once, when
/// it is created.
class LocalizedText final : public Engine::Component {
 public:
  /// Fetches the wording of `key` again.
  void Refresh();
  void ChangeText(const LocalizedSentence& sentence) { ChangeText(sentence.sentence, sentence.fontType); }
  void ChangeText(const std::string& txt, FontType requestFontType);

  void Describe(Engine::Fields& fields) override;

  /// Show the wording as it is, without reordering.
  bool ignoreRTL = false;
  std::string key;
  RTLUtils::RTLData rtlData;

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Text> _text;
  Engine::FontStyle _defaultFontStyle = Engine::FontStyle::Normal;
  FontType _fontType = FontType::English;
};

/// Holds the options of a rich text, for a renderer that this game does not have. It changes no text.
class LocalizedRichText final : public Engine::Component {
 public:
  void ChangeText(const LocalizedSentence&) {}
  void ChangeText(const std::string&, FontType) {}

  void Describe(Engine::Fields& fields) override;

  bool ignoreRTL = false;
  std::string key;
  std::vector<std::string> formats;
  RTLUtils::RTLData rtlData;
  bool changeFontToLangauge = false;
  bool isInputField = false;
  bool ignoreCurrentFont = false;
};

}  // namespace OrvikCore
