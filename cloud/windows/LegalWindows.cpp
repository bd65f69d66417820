#include "cloud/windows/LegalWindows.h"

#include "framework/utils/Resources.h"
#include "shell/localization/LocalizationManager.h"

namespace OrvikCore {

void LegalWindow::Describe(Engine::Fields& fields) {
  CloudWindow::Describe(fields);
  fields("text", _text);
}

void LegalWindow::OnFirstFrame() {
  const SupportedLanguage& language = LocalizationManager::Instance->currentLanguage;
  // The reordering breaks lines at blanks only, which does not do for scripts that have none.
  _text->ignoreRTL = !language.isRTL;
  const std::string suffix = language.languageKey.substr(language.languageKey.find('_'));
  if (const auto translation = TextAsset::Load(_resourcePath + suffix)) {
    _text->ChangeText(translation->text, language.fontType);
  } else if (const auto document = Utils::LoadFromResources<TextAsset>(_resourcePath)) {
    _text->ChangeText(document->text, FontType::English);
  }
}

}  // namespace OrvikCore
