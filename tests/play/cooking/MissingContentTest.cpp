/*
 * Damages a copy of the game's resources and checks that phase two can still be played or left.
 * The fixture boots to Home; a test removes or edits files first and enters the kitchen
 * afterwards, so that the damage is in place when they are loaded. Missing content may leave lines
 * in the log, but a logged exception fails the test at teardown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/toppings/ThumbnailItem.h"
#include "tests/support/Cook.h"
#include "tests/support/DamagedResources.h"
#include "tests/support/Play.h"

namespace {

using namespace Engine;
using Testing::Cook;

/// Phase two on a copy of the resources that a test can damage.
class MissingContent : public testing::Test, public Testing::Play, public Testing::DamagedResources {
 protected:
  MissingContent() { BootTo("Home"); }

  void TearDown() override { EXPECT_EQ(CountLogged("Exception"), 0); }

  Cook cook{*this};
};

TEST_F(MissingContent, IsLeftOutAndThePizzaIsMadeAllTheSame) {
  Remove("templates/PhaseTwo/IngredientsSilhouettes/onion-silhouette.json");
  Remove("templates/PhaseTwo/IngredientsInPot/garlic-inPot.json");
  Remove("templates/PhaseTwo/Cutting/garlic-sliced.json");
  Remove("templates/Themes/1/CheeseBuildups/CheeseBuildup_Circle.json");
  Edit("scenes/PreparationPhaseTwo.json", R"("cheese_thumb": "CheeseThumb")", R"("cheese_thumb": null)");
  // Thumbnails count from 0, so an eleventh asks for thumb_10, which has no picture.
  Edit("scenes/PreparationPhaseTwo.json", R"("thumbnailsCount": 10)", R"("thumbnailsCount": 11)");
  cook.EnterKitchen(CharacterKind::Regular);
  cook.MakePizza(ShapeType::Circle);

  EXPECT_EQ(CountLogged("prefab is null"), 3);
  EXPECT_EQ(CountLogged("Failed: sliceItems.TryGetValue(nextType[Garlic], out nextSliceItem)"), 1);
  EXPECT_EQ(CountLogged("thumb_10"), 2);
}

TEST_F(MissingContent, AnEmptyPanelStillLeadsToTheOven) {
  Remove("pictures/Themes/1/Thumbs/Main");
  cook.EnterKitchen(CharacterKind::Regular);
  cook.SkipTo(Cook::Step::MainToppings);
  EXPECT_FALSE(Find<ThumbnailItem>());
  cook.TapNext();
  EXPECT_TRUE(WaitForScene("Snapshot"));
}

TEST_F(MissingContent, WithoutADoughTheWayHomeStaysOpen) {
  Remove("templates/DoughShapes/Dough_Circle.json");
  cook.EnterKitchen(CharacterKind::Halloween);
  cook.TapNext();
  Wait(3);
  // Without a dough the next button cannot take the game past rolling, so the roller stays, and
  // the home button is the way out.
  EXPECT_TRUE(Find("Roller"));
  Tap("HomeButton");
  EXPECT_TRUE(WaitForScene("Home", 2));
}

}  // namespace
