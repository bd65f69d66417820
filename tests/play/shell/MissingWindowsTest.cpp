/*
 * Checks that a window whose template is gone, or describes another kind of window, leaves the
 * game running. Each test first removes or swaps a template, then asks for the window, and reads
 * the logged errors and the values handed to the rating callback.
 */
#include <gmock/gmock.h>

#include "library/store/Rating.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/CloudPlay.h"
#include "tests/support/DamagedResources.h"

namespace OrvikCore {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* RATE_US = "templates/OrvikCore/Windows/RateUs.json";

struct MissingWindows : testing::Test, Testing::DamagedResources {
  void Rate() {
    Utils::RateApp(false, [this](bool isRated) { reports.push_back(isRated); });
    game.Wait(1);
  }

  std::vector<bool> reports;
  /// Its catalogue says that the game is not in review, so rating takes the window.
  Testing::CloudService service;
  Testing::CloudPlay game;
};

TEST_F(MissingWindows, AFailingExitDialogIsLoggedAndTheGameGoesOn) {
  Remove("templates/Device/AlertDialog.json");
  game.Back();
  EXPECT_THAT(game.GameErrors(), ElementsAre(StartsWith("ShowDialog: Failed!")));
  // A message opened after the failure and closed by the next back press shows that the failed
  // dialog does not go on swallowing that key.
  WindowManager::instance->ShowErrorMessage("The back key still works.");
  game.Back();
  EXPECT_FALSE(WindowManager::instance->AreThereAnyVisibleWindows());
}

TEST_F(MissingWindows, RatingWithoutItsTemplateReportsFalse) {
  Remove(RATE_US);
  Rate();
  EXPECT_THAT(reports, ElementsAre(false));
  EXPECT_THAT(game.GameErrors(),
              ElementsAre("Window is null for path[OrvikCore/Windows/RateUs]", "window is not of type RateUs!"));
}

TEST_F(MissingWindows, RatingClosesAWindowOfAnotherKindAndReportsFalse) {
  // This template loads, so only the type check fails and one error is logged. The window is open
  // by then and must be closed, or it would stay on screen.
  Replace(RATE_US, R"({"base": "OrvikCore/Windows/Message"})");
  Rate();
  EXPECT_THAT(reports, ElementsAre(false));
  EXPECT_THAT(game.GameErrors(), ElementsAre("window is not of type RateUs!"));
  EXPECT_FALSE(WindowManager::instance->AreThereAnyVisibleWindows());
}

}  // namespace
}  // namespace OrvikCore
