/*
 * Plays the game with seeded chance and expects no failure, then puts the monkey's Guide into two
 * awkward situations that it must get out of. Both Guide tests use fixed dice and limit the number
 * of moves, so a guide that is stuck fails the test instead of looping for ever.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "tests/monkey/Guide.h"
#include "tests/monkey/Outing.h"
#include "tests/monkey/Targets.h"
#include "tests/support/CloudPlay.h"
#include "tests/support/Cook.h"

namespace {

using Testing::Guide;

/// A seed for each mood of the network. `pizzeria-monkey` runs many more, and longer.
class Monkey : public testing::TestWithParam<uint64_t> {};

TEST_P(Monkey, BreaksNothing) {
  constexpr int BURSTS = 8;
  EXPECT_EQ(Testing::GoOnOuting({.seed = GetParam(), .bursts = BURSTS}).failure, "")
      << "To repeat: pizzeria-monkey --verbose --seed " << GetParam() << " --bursts " << BURSTS;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3, 4), testing::PrintToStringParamName());

TEST(MonkeysGuide, GetsHomeFromUnderAnOpenList) {
  // Declared before the game, the service is destroyed after it.
  Testing::CloudService cloud;
  Testing::CloudPlay game;
  game.EnterParentsArea();
  game.TapOnPage("Help/Buttons/ContantSupport");
  game.Tap("Panel/Topic");
  game.Step();
  // The list lies over the form's close button and the page's home button.
  ASSERT_NE(game.Find("Technical problem"), nullptr);

  Testing::Dice dice(1);
  Guide guide(game, dice);
  for (int moves = 0; moves < 50 && !Guide::IsAtHome(); ++moves) guide.HeadHome();
  EXPECT_TRUE(Guide::IsAtHome()) << "Stuck in " << Engine::Scenes::Active().Name();
}

TEST(MonkeysGuide, FinishesByHandWhenTheLadleIsLeftUnderTheNextButton) {
  Testing::Play game({.width = 1200, .height = 540});
  game.BootTo("Home");
  Testing::Cook cook(game);
  cook.EnterKitchen(CharacterKind::Regular);
  cook.SkipTo(Testing::Cook::Step::Sauce);
  game.Down(game.CenterOf(game.Find("Ladle/Grip")));
  // The product is the corner (1200, 0), where the ladle is dropped after 20 steps.
  game.MoveTo(Engine::Screen::Size() * Engine::Vec2(1, 0), 20);
  game.Step(20);
  game.Up();
  // If the ladle could still be reached, the test would not show the case it is meant for.
  ASSERT_FALSE(Testing::Targets::Reach(*game.Find("Ladle")));

  Testing::Dice dice(1);
  Guide guide(game, dice);
  for (int moves = 0; moves < 300 && Guide::IsCooking(); ++moves) guide.CookOn(false);
  EXPECT_FALSE(Guide::IsCooking());
}

}  // namespace
