/*
 * Fills the overlay of the session-end screen in one of two forms, picked in OnCreate by the
 * useNewEndSession setting. The new form gets a carousel from the template that suits the screen;
 * the old one gets widget areas and a more-games button. OnFirstFrame branches on the same stored
 * flag, so both steps agree even if the setting changes in between.
 */
#include "library/end_session/EndSessionCanvas.h"

#include "framework/utils/Logging.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/end_session/EndSessionLayout.h"
#include "library/end_session/carousel/EndSessionCardsController.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::EndSession {

void EndSessionCanvas::Describe(Engine::Fields& fields) {
  SceneButtonsCanvasBase::Describe(fields);
  fields("cardsTablet", _cardsTablet);
  fields("cardsTall", _cardsTall);
  fields("cardsVeryTall", _cardsVeryTall);
  fields("widgetAreas", _widgetAreas);
}

void EndSessionCanvas::OnCreate() {
  _useNewEndSession = SettingsManager::Instance->ExtraSettings().useNewEndSession;
  SceneButtonsCanvasBase::OnCreate();
  FitCanvasScalerToScreen(!_useNewEndSession);
  if (_useNewEndSession) {
    MyCardsController = CardsTemplateForScreen().Instantiate<EndSessionCardsController>(&GetNode());
  } else {
    CreateWidgetAreas();
  }
}

// Portrait tablets and unforeseen screen types both end at the tablet template; only the latter
// log an error.
const Engine::Template& EndSessionCanvas::CardsTemplateForScreen() const {
  const ScreenType screenType = Utils::GetScreenType();
  if (screenType == ScreenType::VeryTall) return *_cardsVeryTall;
  if (screenType == ScreenType::Tall) return *_cardsTall;
  if (screenType != ScreenType::PortraitTablet) {
    Utils::SystemLogError("No case found for screenType[{}]", Engine::EnumName(screenType));
  }
  return *_cardsTablet;
}

void EndSessionCanvas::CreateWidgetAreas() const {
  // They have to be the canvas's own children, to be fitted to the screen and told from its buttons.
  Engine::Node* holder = _widgetAreas->Instantiate(&GetNode());
  for (Engine::Node* area : holder->Children()) area->SetParent(&GetNode(), /*keepsWorldTransform=*/false);
  // Detaching takes the emptied holder out of the canvas's children at once, whatever moment
  // Destroy takes effect.
  holder->SetParent(nullptr);
  holder->Destroy();
}

void EndSessionCanvas::OnFirstFrame() {
  if (_useNewEndSession) {
    // No reply will bring cards then.
    const Library::LibraryDataManager& library = *Library::LibraryDataManager::Instance;
    if (!library.ShouldSendAnalyticsEvents() || library.IsGameInReview()) MyCardsController->InitDefault();
  } else {
    CreateDefaultButtons();
    FitButtonsToScreen(Utils::GetScreenType());
  }
  _isReady = true;
}

void EndSessionCanvas::CreateDefaultButtons() {
  // A creative can claim the corner before this button exists. The layout remembers that call, so
  // the button is then not made at all.
  const bool isCornerTaken = EndSessionLayout::Instance && EndSessionLayout::Instance->IsClearBottomLeftCalled;
  if (!isCornerTaken) _moreGamesButton = CreateButton("MoreGamesButtonBottomLeft");
}

}  // namespace OrvikCore::EndSession
