/*
 * Shows a bundle on its page in the library scene and leads its button through the parental gate
 * to the store. Show keeps a copy of the bundle for the later tap, and LibraryPage::Open stores
 * the user action that the analytics events carry.
 */
#include "library/pages/LibraryGameBundleWindow.h"

#include "framework/utils/Logging.h"
#include "framework/utils/Screen.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/scene/LibraryManager.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Library {
namespace {

const Engine::Vec2 TALL_BUTTON_POSITION{0, -223}, TALL_ICON_POSITION{0, -779};

}  // namespace

void LibraryGameBundleWindow::Describe(Engine::Fields& fields) {
  LibraryPage::Describe(fields);
  _members.Describe(fields);
  fields("gameBundleIconParent", _gameBundleIconParent);
}

void LibraryGameBundleWindow::OnFirstFrame() {
  // Other screen types keep the positions of the template.
  if (Utils::GetScreenType() != ScreenType::Tall) return;
  _ctaImage->GetNode().SetAnchoredPosition(TALL_BUTTON_POSITION);
  _gameBundleIconParent->SetAnchoredPosition(TALL_ICON_POSITION);
}

void LibraryGameBundleWindow::Show(int gameBundleId, int referrerSectionId) {
  const LibraryGame* gameBundle = FindBundleForPage(gameBundleId);
  // Hides the page, which may still be showing an earlier bundle.
  if (!gameBundle) return Hide();
  _gameBundle = *gameBundle;
  const auto& texts = LibraryDataManager::Instance->CurrentData().regularStructure.gameBundleWindow;
  Open(*gameBundle, {UserActionType::BundleCrossPromotion, referrerSectionId, gameBundleId}, texts.buttonTextKey);
  _members.Show(*gameBundle);
}

void LibraryGameBundleWindow::OnCTAButtonClick() {
  if (!_gameBundle) return Utils::SystemLogError("_gameBundle is null!");
  LibraryManager::PlaySound(SoundManager::BUTTON_CLICK);
  SendAnalyticsEventIfNeeded(Analytics::LibraryEventType::GamePageCTAClick);
  // Both values are copied and ReportGatePassed is static, so the answer can be handled even after
  // the page or its scene has gone.
  WindowManager::Instance->OpenPerentalControlWithAction([gameBundle = *_gameBundle, action = *_userActionModel] {
    ReportGatePassed(action);
    gameBundle.OpenBundleAppStore();
  });
}

}  // namespace OrvikCore::Library
