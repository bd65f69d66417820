/*
 * Opens the rating window in a running game, taps its buttons and checks what it reports, how
 * often a review is asked for and whether the rate buttons survive. Tests replace
 * RatingFlow::RateAppDirect before opening the window, so no real review starts.
 */
#include <gmock/gmock.h>

#include "cloud/rating/RateUs.h"
#include "cloud/rating/RatingFlow.h"
#include "engine/scene/Template.h"
#include "framework/utils/SettingStore.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/CloudPlay.h"

namespace OrvikCore {
namespace {

using testing::ElementsAre;

// With zero seconds the routine ends without suspending, so the window meets both a review that is
// over at once and one that takes time.
Engine::Routine Review(double seconds) {
  if (seconds > 0) co_await Engine::Seconds(seconds);
}

class RatingWindow : public testing::Test {
 protected:
  /// Makes a choice, and then presses everything else while the window is still there. Gives what it reported.
  std::vector<bool> Choose(const std::string& button) {
    std::vector<bool> reports;
    auto* window = dynamic_cast<RateUs*>(WindowManager::Instance->OpenWindow("RateUs"));
    window->OnButtonClick.Subscribe(window, [&](bool value) { reports.push_back(value); });
    game.Wait(0.6);
    // The chosen button can come twice, as in Submit, Submit, Never, Close, so a double tap is
    // covered too.
    for (const std::string& name : {button, {"Submit"}, {"Never"}, {"Close"}}) game.Tap("RateUs/Panel/" + name);
    game.Back();
    game.Wait(2);
    EXPECT_FALSE(game.IsOpen("RateUs"));
    return reports;
  }

  Testing::CloudPlay game;
};

TEST_F(RatingWindow, ActsOnTheFirstChoiceOnly) {
  for (const double reviewSeconds : {0., 1.}) {
    int reviews = 0;
    // The counter rises when the function is called, before any waiting in the routine.
    RatingFlow::RateAppDirect = [&] { return ++reviews, Review(reviewSeconds); };
    EXPECT_THAT(Choose("Submit"), ElementsAre(true, false));
    EXPECT_EQ(reviews, 1);
  }
  EXPECT_THAT(Choose("Close"), ElementsAre(false));
  EXPECT_TRUE(Utils::ShouldRateUsButtonBeVisible());
}

TEST_F(RatingWindow, NeverAgainIsStoredAndRemovesTheRateButtons) {
  const auto button = Engine::Template::Load("OrvikCore/Prefabs/RateUsButton");
  const Engine::Ref screen = game.Find("Canvas/Screen");
  const Engine::Ref container = Engine::Node::Create("Container", screen);
  const Engine::Ref amongOthers = button->Instantiate(screen);
  button->Instantiate(container);

  EXPECT_THAT(Choose("Never"), ElementsAre(false, true));
  EXPECT_FALSE(Utils::ShouldRateUsButtonBeVisible());
  // References turn empty when their node is destroyed. A container holding nothing but the button
  // goes with it, while the screen, which has other children, loses only the button.
  EXPECT_FALSE(container || amongOthers);
  EXPECT_TRUE(screen);
}

}  // namespace
}  // namespace OrvikCore
