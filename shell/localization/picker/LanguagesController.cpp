/*
 * Runs the picker as two levels of tiles in one container: first a tile per country, then, for a
 * country with several languages, a tile per language. Tiles report taps through a static event to
 * OnTapFlag, which either goes down a level, closes the picker, or stores the choice and reloads
 * the scene beneath. Whether the back button is active records the level, and OnBackButton relies
 * on it.
 */
#include "shell/localization/picker/LanguagesController.h"

#include "engine/animation/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/utils/Screen.h"
#include "shell/toolkit/parts/AnimationUtils.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {
namespace {

namespace Tween = Engine::Tween;

constexpr float OPENING_SECONDS = 0.4f;
constexpr float X_BUTTON_SCALE = 0.7f;
constexpr int PORTRAIT_COLUMNS = 4;
/// What the title and the tiles take up then.
const Engine::Vec2 PORTRAIT_AREA{1040, 1380};

bool IsCurrent(const Country& country) { return country == LocalizationManager::instance->currentCountry; }

// The country must match too, so the same language offered by another country is not marked as
// current.
bool IsCurrent(const Country& country, const SupportedLanguage& language) {
  return IsCurrent(country) && language.languageKey == LocalizationManager::instance->currentLanguage.languageKey;
}

}  // namespace

void LanguagesController::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("flagTemplate", _flagTemplate);
  fields("FlagsContainer", _flagsContainer);
  fields("bg", _bg);
  fields("title", _title);
  fields("xButton", _xButton);
  fields("backButton", _backButton);
  fields.Operation("OnTapBack", this, &LanguagesController::OnTapBack);
  fields.Operation("Close", this, &LanguagesController::Close);
}

void LanguagesController::OnCreate() {
  if (!Utils::IsLandscape()) {
    GetNode().Get<Engine::CanvasScaler>()->SetReferenceResolution(PORTRAIT_AREA);
    _flagsContainer->Get<Engine::GridLayoutGroup>()->SetColumns(PORTRAIT_COLUMNS);
  }
  FlagCubeController::OnTapLanguage.Subscribe(this, &LanguagesController::OnTapFlag);
  // Otherwise the back key would act on the scene underneath, and ask whether to leave the app.
  WindowManager::OnBackButtonAction.Subscribe(this, &LanguagesController::OnBackButton);
}

// Steps back from the languages to the countries first, and closes the picker only from the
// country level.
bool LanguagesController::OnBackButton() {
  if (_backButton->IsActive()) {
    OnTapBack();
  } else {
    Close();
  }
  return true;
}

void LanguagesController::OnFirstFrame() {
  FillAllFlags();
  AnimatePopIn(_flagsContainer, 0, OPENING_SECONDS, 0, 1);
  const Tween::Options fade{.time = OPENING_SECONDS, .ease = Engine::Ease::Linear};
  Tween::FadeFrom(_bg, 0, fade);
  Tween::FadeFrom(_title, 0, fade);
  // The delay equals the opening time, so the button appears once the tiles have finished: from
  // 0.4 to 0.8 seconds.
  AnimatePopIn(_xButton, OPENING_SECONDS, OPENING_SECONDS, 0, X_BUTTON_SCALE);
}

void LanguagesController::AnimatePopIn(Engine::Node* obj, float delay, float time, float startFrom, float to) {
  AnimationUtils::AnimatePopIn(*obj, delay, time, startFrom, to);
}

void LanguagesController::FillAllFlags() {
  for (const auto& [country, offer] : LocalizationManager::instance->supportedCountries) {
    // A country without languages gets no tile, so OnTapFlag can take any number other than one to
    // mean several.
    if (!offer.supportedLanguages.empty()) AddTile(country, offer.supportedLanguages, IsCurrent(country));
  }
}

void LanguagesController::ClearFlags() {
  for (Engine::Node* tile : _flagsContainer->Children()) {
    // Switched off too, or it would share the grid with its successors until the frame's end.
    tile->SetActive(false);
    tile->Destroy();
  }
}

void LanguagesController::AddTile(const Country& country, const std::vector<SupportedLanguage>& languages,
                                  bool isSelected) {
  auto* tile = _flagTemplate->Instantiate<FlagCubeController>(_flagsContainer);
  tile->Sync(country, languages);
  isSelected ? tile->Select() : tile->Deselect();
}

// A tap on the pair already in use closes the picker and spares a reload.
void LanguagesController::OnTapFlag(FlagCubeController& tile) {
  if (tile.languages.size() != 1) {
    ListLanguagesOf(tile);
  } else if (IsCurrent(tile.country, tile.languages.front())) {
    Close();
  } else {
    // The language must be stored before the reload, since texts fetch their wording when they are
    // created.
    LocalizationManager::instance->SetLanguage(tile.country, tile.languages.front());
    // The first loaded scene is the one the picker was opened over.
    Engine::Scenes::Load(Engine::Scenes::Loaded().front()->Name());
  }
}

void LanguagesController::ListLanguagesOf(const FlagCubeController& tile) {
  // The tapped tile is among those cleared. Its country and languages can still be read below
  // because destroyed tiles last until the frame's end.
  ClearFlags();
  for (const SupportedLanguage& language : tile.languages) {
    // With a single language in its list, the new tile shows that language's lettering, and a tap
    // on it makes the choice.
    AddTile(tile.country, {language}, IsCurrent(tile.country, language));
  }
  _backButton->SetActive(true);
}

void LanguagesController::OnTapBack() {
  ClearFlags();
  FillAllFlags();
  _backButton->SetActive(false);
}

void LanguagesController::Close() { Engine::Scenes::Unload(SCENE); }

}  // namespace OrvikCore
