/*
 * Rests both what a featured game's button reports and which text it shows on one test, whether
 * the game is installed, so that the two agree. SetButtonText sets the label before it fits the
 * button, because the width follows the text.
 */
#include "library/scene/Offer.h"

#include "framework/utils/Fitting.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/common/Labels.h"

namespace OrvikCore::Library {
namespace {

constexpr const char* COMING_SOON_KEY = "library_coming_soon_cta";
constexpr float BUTTON_MARGINS = 100;
constexpr float MAX_BUTTON_WIDTH = 650;

}  // namespace

UserActionModel UserActionFor(const LibraryGame& game, int sectionId) {
  const bool isInstalled = LibraryUtils::IsGameInstalled(game.id);
  return {isInstalled ? UserActionType::ContinuePlaying : UserActionType::CrossPromotion, sectionId, game.id};
}

std::string ButtonTextKeyFor(const LibraryGame& game, const std::string& getItKey) {
  // The installed test comes first: a game that is installed gets the play text even if it is
  // marked as coming soon.
  if (!LibraryUtils::IsGameInstalled(game.id)) return game.IsComingSoon() ? COMING_SOON_KEY : getItKey;
  return LibraryDataManager::Instance->CurrentData().regularStructure.gameWindow.buttonPlayTextKey;
}

void SetButtonText(const Engine::Image& button, Engine::Text& label, const std::string& key) {
  SetLabel(label, LibraryDataManager::Instance->CurrentData().GetLocalizationText(key));
  Utils::FitRectTransfromWidthToText(&button.GetNode(), &label, BUTTON_MARGINS, MAX_BUTTON_WIDTH);
}

}  // namespace OrvikCore::Library
