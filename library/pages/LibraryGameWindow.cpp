/*
 * Shows a game on its page in the library scene with its skills, and acts on the button. A tap
 * either returns to the game that is already running or asks LibraryDataManager to open the chosen
 * one, with the reporting left to a callback.
 */
#include "library/pages/LibraryGameWindow.h"

#include "framework/utils/Logging.h"
#include "framework/utils/Screen.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/scene/LibraryManager.h"
#include "library/scene/Offer.h"
#include "library/tracking/LibraryTrackingManager.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::Library {

void LibraryGameWindow::Describe(Engine::Fields& fields) {
  LibraryPage::Describe(fields);
  _skills.Describe(fields);
  fields("skillsSection", _skillsSection);
  fields("skillsCat", _skillsCat);
}

void LibraryGameWindow::OnFirstFrame() {
  if (!Utils::IsVeryTallScreen()) return;
  // The two move in opposite directions: a section at y 100 goes to 160, a cat at y 100 to 40.
  const Engine::Vec2 shift{0, 60};
  _skillsSection->SetAnchoredPosition(_skillsSection->AnchoredPosition() + shift);
  _skillsCat->SetAnchoredPosition(_skillsCat->AnchoredPosition() - shift);
}

void LibraryGameWindow::Show(int gameId, int referrerSectionId) {
  const LibraryGame* game = FindGameForPage(gameId);
  if (!game) return Hide();
  _game = *game;
  const auto& texts = LibraryDataManager::Instance->CurrentData().regularStructure.gameWindow;
  Open(*game, UserActionFor(*game, referrerSectionId), ButtonTextKeyFor(*game, texts.buttonTextKey));
  _skills.Show(*game);
}

void LibraryGameWindow::OnCTAButtonClick() {
  if (!_game) return Utils::SystemLogError("_game is null!");
  LibraryManager::PlaySound(SoundManager::BUTTON_CLICK);
  SendAnalyticsEventIfNeeded(Analytics::LibraryEventType::GamePageCTAClick);
  // The chosen game is the application's own, so closing the library is enough; no gate is asked
  // and no CTA is registered.
  if (_game->id == SettingsManager::Instance->MainSettings().gameId) return LibraryManager::Instance->CloseScene();

  // Taken before OpenGame, since the callback must report the gate according to the state at the
  // tap.
  const bool needsGate = !LibraryUtils::IsGameInstalled(_game->id);
  // Holds a copy of the action and not the page, which may be showing another game, or be gone,
  // when the answer comes.
  const auto onFinish = [needsGate, userActionModel = *_userActionModel](bool success) {
    if (!success) return;
    if (needsGate) ReportGatePassed(userActionModel);
    LibraryTrackingManager::RegisterCTA(userActionModel);
  };
  LibraryDataManager::Instance->OpenGame(_game->id, /*ifOpenStoreShowParentalGate=*/true, {}, onFinish);
}

}  // namespace OrvikCore::Library
