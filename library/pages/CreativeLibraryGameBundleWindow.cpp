/*
 * Opens a bundle's page for a creative, fills it with the bundle and its member games, and takes a
 * tap on the button through the parental gate to the store. Create does the lookup and the opening
 * before Init fills the window.
 */
#include "library/pages/CreativeLibraryGameBundleWindow.h"

#include "framework/utils/Logging.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/tracking/CreativeTrackingManager.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Creative {

void CreativeLibraryGameBundleWindow::Describe(Engine::Fields& fields) {
  CreativePage::Describe(fields);
  _members.Describe(fields);
}

CreativeLibraryGameBundleWindow* CreativeLibraryGameBundleWindow::Create(int gameBundleId,
                                                                         CreativeModelPtr creativeModel) {
  const Library::LibraryGame* gameBundle = Library::FindBundleForPage(gameBundleId);
  // Either a missing bundle or a window that fails to open ends in null, and Init is then skipped.
  auto* window = gameBundle ? Open<CreativeLibraryGameBundleWindow>("CreativeLibraryGameBundleWindow") : nullptr;
  if (window) window->Init(*gameBundle, std::move(creativeModel));
  return window;
}

void CreativeLibraryGameBundleWindow::Init(const Library::LibraryGame& gameBundle, CreativeModelPtr creativeModel) {
  const auto& texts = Library::LibraryDataManager::Instance->CurrentData().regularStructure.gameBundleWindow;
  Show(gameBundle, std::move(creativeModel), texts.buttonTextKey);
  _members.Show(gameBundle);
  _gameBundle = gameBundle;
}

void CreativeLibraryGameBundleWindow::OnCTAButtonClick() {
  if (IsClosing()) return;
  if (!_gameBundle) return Utils::SystemLogError("_gameBundle is null!");
  AcknowledgeCTAClick();
  // The bundle and the model are captured by value, so the answer to the gate does not depend on
  // this window still existing.
  WindowManager::Instance->OpenPerentalControlWithAction([gameBundle = *_gameBundle, model = _creativeModel] {
    model->SendAnalyticsEventIfNeeded(Analytics::CreativeEventType::PassParentalGate);
    // The tap is credited only when the store page reports that it opened.
    if (gameBundle.OpenBundleAppStore()) CreativeTrackingManager::RegisterCTA(*model, {gameBundle.id});
  });
}

}  // namespace OrvikCore::Creative
