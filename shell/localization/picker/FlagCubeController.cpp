/*
 * Fills one picker tile with a country's flag and either the lettering of its single language or
 * the number of its languages. Sync does this and keeps the country and languages in public
 * fields, where a listener of OnTapLanguage reads what was tapped. It only takes away the
 * template's unavailable look and never puts it back, so it is meant for a fresh copy of the
 * template.
 */
#include "shell/localization/picker/FlagCubeController.h"

#include <algorithm>

namespace OrvikCore {
namespace {

constexpr const char* DEFAULT_LETTERING = "lang_en_text";
/// A lettering wider than the first is scaled down to the second.
constexpr float WIDEST_LETTERING = 225;
constexpr float FITTED_LETTERING = 180;

Engine::SpritePtr LoadArt(const std::string& name) {
  return Engine::Sprite::Load(FlagCubeController::FLAGS_RESOURCES_PATH + name);
}

}  // namespace

void FlagCubeController::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("background", _background);
  fields("flag", _flag);
  fields("text", _text);
  fields("button", _button);
  fields("selected", _selected);
  fields("soon", _soon);
  fields("langsCountText", _langsCountText);
  fields.Operation("OnTap", this, &FlagCubeController::OnTap);
}

Engine::SpritePtr FlagCubeController::LoadFlag(const Country& country) { return LoadArt(country.flagAssetName); }

void FlagCubeController::Sync(const Country& newCountry, const std::vector<SupportedLanguage>& newLanguages) {
  country = newCountry;
  languages = newLanguages;
  _flag->SetSprite(LoadFlag(country));
  if (languages.size() == 1) {
    ShowLettering(languages.front());
  } else {
    ShowLanguageCount();
  }

  // One localized language is enough to enable the tile. An empty list also counts as having none,
  // so the tile stays disabled and keeps its soon mark and materials.
  if (std::ranges::none_of(languages, &SupportedLanguage::isLocalaized)) {
    _button->SetInteractable(false);
    return;
  }
  _soon->SetActive(false);
  _flag->SetMaterial({});
  _text->SetMaterial({});
}

void FlagCubeController::ShowLettering(const SupportedLanguage& language) {
  const auto lettering = LoadArt(language.textAssetName);
  // A language whose lettering does not load shows the default one.
  _text->SetSprite(lettering ? lettering : LoadArt(DEFAULT_LETTERING));
  _text->SetNativeSize();
  const float width = _text->NativeSize().x;
  // A lettering 300 wide gets the scale 180 / 300 = 0.6 and so appears 180 wide; one of exactly
  // 225 keeps its scale.
  if (width > WIDEST_LETTERING) _text->GetNode().SetLocalScale(FITTED_LETTERING / width);
}

void FlagCubeController::ShowLanguageCount() {
  _text->GetNode().SetActive(false);
  _langsCountText->GetNode().SetActive(true);
  const LocalizedSentence sentence = LocalizationManager::instance->GetLocalizedSentence("languages");
  _langsCountText->ChangeText(sentence.Format(std::to_string(languages.size())), sentence.fontType);
}

}  // namespace OrvikCore
