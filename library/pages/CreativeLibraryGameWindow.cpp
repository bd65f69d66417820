/*
 * Opens a game's page for a creative and, on a tap, has LibraryDataManager open the game or its
 * store page. The outcome comes back through a callback, which reports to the creative and then
 * closes the window.
 */
#include "library/pages/CreativeLibraryGameWindow.h"

#include "framework/utils/Logging.h"
#include "framework/utils/Timers.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/scene/Offer.h"
#include "library/tracking/CreativeTrackingManager.h"

namespace OrvikCore::Creative {

using Library::LibraryDataManager;

void CreativeLibraryGameWindow::Describe(Engine::Fields& fields) {
  CreativePage::Describe(fields);
  _skills.Describe(fields);
}

CreativeLibraryGameWindow* CreativeLibraryGameWindow::Create(int gameId, CreativeModelPtr creativeModel) {
  const Library::LibraryGame* game = Library::FindGameForPage(gameId);
  auto* window = game ? Open<CreativeLibraryGameWindow>("CreativeLibraryGameWindow") : nullptr;
  if (window) window->Init(*game, std::move(creativeModel));
  return window;
}

void CreativeLibraryGameWindow::Init(const Library::LibraryGame& game, CreativeModelPtr creativeModel) {
  const auto& texts = LibraryDataManager::Instance->CurrentData().regularStructure.gameWindow;
  Show(game, std::move(creativeModel), Library::ButtonTextKeyFor(game, texts.buttonTextKey));
  _skills.Show(game);
  // A copy, so that the tap does not rely on the catalogue entry staying where it was.
  _game = game;
}

void CreativeLibraryGameWindow::OnCTAButtonClick() {
  if (IsClosing()) return;
  if (!_game) return Utils::SystemLogError("_game is null!");
  AcknowledgeCTAClick();
  const int gameId = _game->id;
  // Read before OpenGame, because the state at the moment of the tap decides whether passing the
  // gate is reported. An installed game sends no such event.
  const bool needsGate = !LibraryDataManager::Instance->IsGameInstalled(gameId);
  // The window may be gone by the time the gate is answered; the creative still gets the credit.
  const auto onFinish = [self = Engine::Ref(this), model = _creativeModel, gameId, needsGate](bool success) {
    // On failure nothing is credited and the window stays open for another try.
    if (!success) return;
    if (needsGate) model->SendAnalyticsEventIfNeeded(Analytics::CreativeEventType::PassParentalGate);
    CreativeTrackingManager::RegisterCTA(*model, {gameId});
    model->creativeCTA.OnCTAExecutedByOutsideBehaviour();
    // Closing waits for the next frame and is skipped if the window has already gone.
    if (self) Utils::ExecuteNextFrame(self, [self] { self->CloseWindow(); });
  };
  LibraryDataManager::Instance->OpenGame(gameId, /*ifOpenStoreShowParentalGate=*/true, {}, onFinish);
}

}  // namespace OrvikCore::Creative
