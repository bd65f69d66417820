#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/controls/Button.h"
#include "shell/localization/LocalizedText.h"

namespace OrvikCore {

/// A tile of the language picker: a country, with all its languages or with one of them. Its template is authored as
/// not yet available.
class FlagCubeController final : public Engine::Component {
 public:
  static constexpr const char* FLAGS_RESOURCES_PATH = "OrvikCore/Art/flags/";

  static inline Engine::Event<FlagCubeController&> OnTapLanguage;

  static Engine::SpritePtr LoadFlag(const Country& country);

  void Sync(const Country& country, const std::vector<SupportedLanguage>& languages);
  void Select() { _selected->SetActive(true); }
  void Deselect() { _selected->SetActive(false); }
  void OnTap() { OnTapLanguage(*this); }

  void Describe(Engine::Fields& fields) override;

  Country country;
  std::vector<SupportedLanguage> languages;

 private:
  void ShowLettering(const SupportedLanguage& language);
  void ShowLanguageCount();

  Engine::Ref<Engine::Image> _background, _flag, _text;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Node> _selected, _soon;
  Engine::Ref<LocalizedText> _langsCountText;
};

}  // namespace OrvikCore
