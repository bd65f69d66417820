#pragma once

#include "engine/scene/Template.h"
#include "shell/localization/picker/FlagCubeController.h"

namespace OrvikCore {

/// The language picker, a scene that opens over another. A choice reloads the scene under it in the new language.
class LanguagesController final : public Engine::Component {
 public:
  static constexpr const char* SCENE = "Languages";

  void OnTapFlag(FlagCubeController& tile);
  /// From the languages of one country back to the countries.
  void OnTapBack();
  void Close();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  bool OnBackButton();
  void FillAllFlags();
  void ClearFlags();
  void ListLanguagesOf(const FlagCubeController& tile);
  void AddTile(const Country& country, const std::vector<SupportedLanguage>& languages, bool isSelected);
  static void AnimatePopIn(Engine::Node* obj, float delay, float time, float startFrom, float to);

  Engine::TemplatePtr _flagTemplate;
  Engine::Ref<Engine::Node> _flagsContainer, _bg, _title, _xButton, _backButton;
};

}  // namespace OrvikCore
