/*
 * Puts a key's wording on the engine text of the same node. Creation leads through Refresh, which
 * asks the manager for the wording, to ChangeText, which sets font, text and alignment. ChangeText
 * can also be called directly with a finished wording.
 */
#include "shell/localization/LocalizedText.h"

#include "engine/ui/text/Text.h"

namespace OrvikCore {

void LocalizedText::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("ignoreRTL", ignoreRTL);
  fields("key", key);
  fields("rtlData", rtlData);
}

void LocalizedText::OnCreate() {
  _text = GetNode().Get<Engine::Text>();
  Refresh();
}

void LocalizedText::Refresh() {
  if (LocalizationManager::instance) ChangeText(LocalizationManager::instance->GetLocalizedSentence(key));
}

void LocalizedText::ChangeText(const std::string& txt, FontType requestFontType) {
  if (!_text) {
    _text = GetNode().Get<Engine::Text>();
    _defaultFontStyle = _text->GetFontStyle();
  }
  // The font type starts as English, so a first English wording leaves the authored font alone.
  if (requestFontType != _fontType) {
    _text->SetFontStyle(_defaultFontStyle);
    _fontType = requestFontType;
    LocalizationManager::instance->ChangeFont(*_text, requestFontType);
  }

  // Comes after the font change, because GetRTLText may measure line widths with the text's
  // current font.
  _text->SetText(ignoreRTL ? txt : RTLUtils::GetRTLText(txt, rtlData, _text));
  // Without GetRTLText nothing has aligned the text by its letters, so the current language
  // decides: right for Hebrew and Arabic, left otherwise.
  if (ignoreRTL && rtlData.align) {
    const SystemLanguage language = LocalizationManager::instance->currentLanguage.systemLanguage;
    RTLUtils::Aligned(language != SystemLanguage::Hebrew && language != SystemLanguage::Arabic, _text);
  }
}

void LocalizedRichText::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("ignoreRTL", ignoreRTL);
  fields("key", key);
  fields("formats", formats);
  fields("rtlData", rtlData);
  fields("changeFontToLangauge", changeFontToLangauge);
  fields("isInputField", isInputField);
  fields("ignoreCurrentFont", ignoreCurrentFont);
}

}  // namespace OrvikCore
