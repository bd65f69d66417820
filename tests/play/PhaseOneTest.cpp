/*
 * Plays the dough-mixing scene by touch and checks what is shown, heard and loaded next. The
 * fixture boots straight into PreparationPhaseOne; tests then drag ingredients from the tray to
 * the bowl or to a silhouette, and stir with the whisk. Besides the full mix, they cover an
 * ingredient released during another's pour and leaving while a pour runs.
 */
#include <gtest/gtest.h>

#include "tests/support/Play.h"

using namespace Engine;

namespace {

class PhaseOneTest : public testing::Test, public Testing::Play {
 protected:
  static constexpr int DRAGS_TO_FINISH = 250;

  PhaseOneTest() { BootTo("PreparationPhaseOne"); }

  /// Aims at the bowl, as a child does, and not at the silhouette above it.
  void AddToBowl(const std::string& name) {
    const Ref<Node> ingredient = Find("Tray/" + name);
    Drag(ingredient->Position(), Find("Bowl")->Position());
    // The Ref turns false once the node is destroyed, so the wait ends when the poured ingredient
    // is gone.
    EXPECT_TRUE(WaitUntil([&] { return !ingredient; }, 4)) << name;
  }

  void Stir(int drags) {
    const Vec2 bowl = Find("Bowl")->Position();
    Down(bowl);
    // Even drags end 60 right of the bowl, odd ones 60 left, so from the second on a stroke is 120
    // long.
    for (int i = 0; i < drags; ++i) MoveTo(bowl + Vec2(i % 2 ? -60 : 60, 0));
    Up();
  }
};

TEST_F(PhaseOneTest, TheDoughIsMixedByTouchesAndLeadsToPhaseTwo) {
  for (const char* name : {"Salt", "Oil", "Flour"}) AddToBowl(name);
  EXPECT_EQ(CountSounds("Salt Shake"), 3);
  EXPECT_FALSE(Find("Whisk"));
  AddToBowl("Water");
  EXPECT_FALSE(Find("Tray"));

  Wait(0.6);
  Stir(15);
  EXPECT_EQ(CountSounds("Mix To Dough"), 0) << "the whisk is still bouncing in";
  Wait(0.5);

  // Had the 15 early drags counted, these 249 would make 264 and finish the dough.
  Stir(DRAGS_TO_FINISH - 1);
  EXPECT_TRUE(Find("Mix4/Whisk"));
  EXPECT_FALSE(Find("Mix3"));
  EXPECT_FALSE(Find("vIconParent"));
  Stir(110);
  EXPECT_TRUE(Find("vIconParent"));
  EXPECT_FALSE(Find("Whisk"));
  EXPECT_EQ(CountSounds("SuccessV"), 1);
  EXPECT_EQ(CountSounds("Mix To Dough"), 3);

  Tap(Find("HomeButton")->Position());
  EXPECT_TRUE(WaitForScene("PreparationPhaseTwo", 1.2));
}

TEST_F(PhaseOneTest, AnIngredientLetGoDuringAnothersPourGoesHomeAfterIt) {
  const Vec2 home = CenterOf(Find("Tray/Flour"));
  Down(home, 1);
  // Finger 1 keeps hold of the flour while the default finger drops the oil, so the flour's
  // release falls inside the oil's pour.
  MoveTo(Find("HomeButton")->Position(), 1, 1);
  Drag(Find("Tray/Oil")->Position(), Find("Tray")->Find("OilSilhouette")->Position());
  Up(1);
  ASSERT_TRUE(WaitUntil([] { return !Find("Tray/Oil"); }, 4));
  Wait(0.5);
  EXPECT_LT(Distance(CenterOf(Find("Tray/Flour")), home), 2);
  EXPECT_FALSE(Find("FlourSilhouette"));
}

TEST_F(PhaseOneTest, LeavingInTheMiddleOfAPourDoesNotLockTheNextGame) {
  Drag(Find("Tray/Oil")->Position(), Find("Tray")->Find("OilSilhouette")->Position());
  Tap("HomeButton");
  ASSERT_TRUE(WaitForScene("Home", 2));
  Wait(1);

  Load("PreparationPhaseOne");
  Step(2);
  AddToBowl("Oil");
  Tap("SkipButton");
  EXPECT_TRUE(WaitForScene("PreparationPhaseTwo", 0.2));
}

}  // namespace
