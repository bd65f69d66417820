/*
 * Asks the phase-two lookups about kinds they hold nothing for, and checks both the empty results
 * and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/phase_two/PhaseTwoInfo.h"
#include "tests/support/Stage.h"

TEST(PhaseTwoInfo, AKindThatIsNoThemeIsLoggedAndHasNoRecipe) {
  Testing::Stage stage;
  EXPECT_TRUE(PhaseTwoInfo::GetIngredients(CharacterKind::Random).empty());
  EXPECT_TRUE(PhaseTwoInfo::GetThumbsPositions(static_cast<CharacterKind>(42)).empty());
  // Sweet comes back empty too but logs nothing.
  EXPECT_TRUE(PhaseTwoInfo::GetSliceItemPositions(CharacterKind::Sweet).empty());
  EXPECT_THAT(stage.Errors(),
              testing::ElementsAre("No case found for characterKind[Random]", "No case found for case 42"));
}
