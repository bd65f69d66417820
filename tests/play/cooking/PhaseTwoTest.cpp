/*
 * Plays the second kitchen phase: rolling, cutting, filling the pot, pouring sauce, grating and
 * placing toppings. StartAt enters the kitchen and skips to a step; the test then sends its own
 * touches through Play or lets Cook do a whole action. Results are read from sprites, sounds,
 * positions and whether nodes still exist. Many cases interrupt a step at a chosen moment, so
 * their waits are part of what they test, and teardown fails on any game error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/ingredients/Ingredient.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/phase_two/cutting/Knife.h"
#include "game/phase_two/cutting/SliceItem.h"
#include "game/phase_two/dough/Dough.h"
#include "game/phase_two/dough/Grater.h"
#include "game/toppings/DragDropItem.h"
#include "game/toppings/ThumbnailItem.h"
#include "game/toppings/Toppings.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/Cook.h"
#include "tests/support/Play.h"

namespace {

using namespace Engine;
using Testing::Cook;
using enum Cook::Step;

class PhaseTwo : public testing::Test, public Testing::Play {
 protected:
  PhaseTwo() {
    // The event belongs to the class and not to one dough, so it can be subscribed to before a
    // kitchen exists, and the count runs over all the doughs of a test.
    Dough::OnFinishSouce.Subscribe(Callback<>::Unowned([this] { ++finishedSauces; }));
  }

  void TearDown() override { EXPECT_THAT(GameErrors(), testing::IsEmpty()); }

  // The fixture's constructor does not boot the game, so a test calls this, or BootTo, before it
  // looks for nodes.
  void StartAt(Cook::Step step, CharacterKind chef = CharacterKind::Regular) {
    BootTo("Home");
    cook.EnterKitchen(chef);
    cook.SkipTo(step);
  }

  static std::string SpriteOf(const std::string& name) { return Find(name)->Get<Image>()->GetSprite()->name; }
  static ScrollRect& List() { return *Find("List")->Get<ScrollRect>(); }
  static bool IsNextHidden() { return Find("NextButton")->Get<Animator>()->IsInState("skip_disappear"); }
  // Waits for nothing first, so that the tap can fall in the middle of an animation.
  void TapNextAtOnce() { Tap(Find("NextButton")->Position()); }

  void AddToPot(const std::string& stem) {
    const Ref<Node> thumb = Find(stem + "-thumb");
    Drag(thumb->Position(), Find("Pot")->Position());
    // On a timeout the assertion returns from this helper alone; the test records the failure and
    // goes on.
    ASSERT_TRUE(WaitUntil([&] { return !thumb; }, 5));
  }

  /// Takes the ladle from the pot to the dough, and returns as it gets there.
  void BeginPour() {
    Down(Find("Ladle")->Position());
    // The ladle has to dip into the pot before it has sauce to pour. Twenty steps for each way let
    // the game see the path and not just its ends.
    MoveTo(Find("Pot")->Position(), 20);
    MoveTo(Find("Dough")->Position(), 20);
    Up();
  }

  Cook cook{*this};
  int finishedSauces = 0;
};

TEST_F(PhaseTwo, OnlyUpwardStrokesInsideTheBandRollTheDough) {
  StartAt(Roll);
  const Node& table = *Find("Rolling");
  const float restingY = Find("Roller")->Position().y;
  Down(Find("Roller")->Position());
  // This point is outside the band, so the held roller must not follow; 400, tried next, is
  // inside.
  MoveTo(table.ToWorld({0, 620}));
  Wait(0.3);
  EXPECT_NEAR(Find("Roller")->Position().y, restingY, 0.01);

  MoveTo(table.ToWorld({0, 400}));
  Wait(0.3);
  // The stroke of 800 downwards must leave the first picture, and the same distance upwards must
  // change it.
  MoveTo(table.ToWorld({0, -400}), 60);
  EXPECT_EQ(SpriteOf("Dough"), "dough-00");
  MoveTo(table.ToWorld({0, 400}), 60);
  EXPECT_NE(SpriteOf("Dough"), "dough-00");
}

TEST_F(PhaseTwo, TheKnifeReachesFartherAfterEachMissButNotWithoutEnd) {
  StartAt(Cut);
  const Knife& knife = *Find<Knife>();
  const float width = knife.ColliderWidth();
  Tap("Knife");
  // A miss makes the collider four times as wide, and the slice below sets it back to its first
  // width.
  EXPECT_EQ(knife.ColliderWidth(), 4 * width);
  Wait(2);
  EXPECT_EQ(CountSounds("Slice "), 0);

  Tap("Knife");
  Tap("Knife");
  Wait(0.2);
  EXPECT_EQ(CountSounds("Slice "), 1);
  EXPECT_EQ(knife.ColliderWidth(), width);

  // Unlimited growth would be 4^100, about 1.6e60, which is more than a float can hold. There has
  // to be a bound for the knife to cut again.
  for (int i = 0; i < 100; ++i) Find<Knife>()->IncreaseCollliderSize();
  EXPECT_TRUE(WaitUntil([this] { return CountSounds("Slice ") == 2; }, 2));
}

TEST_F(PhaseTwo, TheLastSliceCanFallWhileTheScreenSlidesHome) {
  StartAt(Cut);
  const Ref<SliceItem> item = Find<SliceItem>();
  // Takes the second value of the current slice's range as the distance along the item, goes 280
  // below it, and converts from the parent's space to the world. It needs a slice that is still to
  // come, as at() throws past the last one.
  const auto placeOfNextCut = [&item] {
    return item->GetNode().Parent()->ToWorld(item->GetNode().LocalPosition() +
                                             Vec2(item->DistanceRangesToSlice().at(item->CurrentSlice()).y, -280));
  };
  const int slices = static_cast<int>(item->DistanceRangesToSlice().size());
  Down(CenterOf(Find("Knife")));
  ASSERT_TRUE(WaitUntil([&] {
    MoveTo(placeOfNextCut());
    return item->CurrentSlice() == slices - 1;
  }));
  // The knife is put on the last cut while the pause since the previous slice still runs, so that
  // cut falls due only after the way home has begun.
  MoveTo(placeOfNextCut());
  Wait(1);  // Most of the pause between two slices.
  ASSERT_EQ(CountSounds("Slice"), slices - 1);

  Back();
  WaitUntil([&] {
    // The item can vanish during any frame of the slide, so the Ref is tested before each use. The
    // slice is compared too, because no range is left after the last cut.
    if (item && item->CurrentSlice() < slices) MoveTo(placeOfNextCut());
    return !item;
  });
  EXPECT_EQ(CountSounds("Slice"), slices);
}

TEST_F(PhaseTwo, SaltAloneDoesNotBubbleAndASkippedPotNeverFries) {
  StartAt(FillPot);
  AddToPot("salt");
  EXPECT_FALSE(Find("Bubbles"));
  AddToPot("tomato");
  EXPECT_TRUE(Find("Bubbles"));

  ASSERT_EQ(CountSounds("Sauce Fry Loop"), 0) << "the loop has to be pending for this test to mean anything";
  TapNextAtOnce();
  // Skipping shows the finished mixture at once and must also cancel the fry loop that was about
  // to start.
  EXPECT_EQ(SpriteOf("Mixture"), "mix07");
  Wait(3);
  EXPECT_EQ(CountSounds("Sauce Fry Loop"), 0);
  EXPECT_FALSE(Find<Ingredient>());
}

TEST_F(PhaseTwo, EveryShapeOfDoughComesToRestClearOfThePot) {
  BootTo("Home");
  for (const ShapeType shape : {ShapeType::Circle, ShapeType::Square, ShapeType::Flower}) {
    SCOPED_TRACE(ToString(shape));
    cook.EnterKitchen(CharacterKind::Regular);
    cook.ChooseShape(shape);
    cook.SkipTo(Sauce);
    EXPECT_FALSE(BoundsOf(*Find("Dough")).Overlaps(BoundsOf(*Find("Pot"))));
  }
}

TEST_F(PhaseTwo, AHurriedLadleEmptiesAndFinishesTheSauceOnce) {
  StartAt(Sauce);
  cook.Pour(4);
  Wait(0.5);
  // However fast the pour, the ladle ends empty and both the dough and the pot reach picture 02.
  EXPECT_EQ(SpriteOf("Ladle/Picture/Sauce"), "ladle-suace-00");
  EXPECT_EQ(SpriteOf("Dough/Sauce"), "dough-suace-02");
  EXPECT_EQ(SpriteOf("Mixture"), "pot-suace-02");

  Down(Find("Ladle")->Position());
  // Four more rounds in a single press are more than the dough needs. Its sauce has to stop at
  // picture 04 and be announced once.
  for (int i = 0; i < 4; ++i) {
    for (const char* place : {"Pot", "Dough"}) {
      MoveTo(Find(place)->Position());
      Step(5);
    }
  }
  Up();
  Wait(1);
  EXPECT_GE(CountSounds("Pour Sauce on Dough"), 4);
  EXPECT_EQ(SpriteOf("Dough/Sauce"), "dough-suace-04");
  EXPECT_EQ(finishedSauces, 1);
}

TEST_F(PhaseTwo, TheDoughsCatchAreaWidensOnceAfterTheSauceWhetherPouredOrSkipped) {
  BootTo("Home");
  for (const bool isPoured : {true, false}) {
    SCOPED_TRACE(isPoured ? "poured" : "skipped");
    cook.EnterKitchen(CharacterKind::Regular);
    cook.SkipTo(Sauce);
    const Ref<CapsuleCollider2D> catchArea = Find("Dough")->Get<CapsuleCollider2D>();
    // Measured before the sauce, so a second widening would show as 16 times the first size and
    // not 4.
    const Vec2 wide = catchArea->Size() * 4.f;
    if (isPoured) {
      for (int pour = 0; pour < 3; ++pour) cook.Pour();
      ASSERT_TRUE(WaitUntil([this] { return finishedSauces == 1; }, 2));
      EXPECT_EQ(catchArea->Size(), wide);
      ASSERT_TRUE(WaitUntil([] { return Find("Grater"); }, 3));
      cook.Grate();
    } else {
      cook.TapNext();
    }
    ASSERT_TRUE(WaitUntil([] { return Find("List"); }, 5));
    EXPECT_EQ(catchArea->Size(), wide);
  }
}

TEST_F(PhaseTwo, SkippingWhileTheLastPourSpreadsLeavesTheSauceUnannounced) {
  StartAt(Sauce);
  cook.Pour();
  cook.Pour();
  BeginPour();
  // Picture 04 appears while the last pour is still spreading and before the sauce is announced,
  // so the tap falls between the two.
  ASSERT_TRUE(WaitUntil([] { return SpriteOf("Dough/Sauce") == "dough-suace-04"; }, 1));
  TapNextAtOnce();
  ASSERT_TRUE(WaitUntil([] { return Find("List"); }, 4));
  EXPECT_EQ(finishedSauces, 0);
  Wait(2);
  // What remains of the interrupted pour must not leave the dough at another scale later on.
  EXPECT_EQ(Find("Dough")->LocalScale(), Vec2(1.3f));
}

TEST_F(PhaseTwo, SkippingWhileTheCheeseRisesStillLeadsToTheToppings) {
  StartAt(Sauce);
  cook.Pour();
  cook.Pour();
  BeginPour();
  ASSERT_TRUE(WaitUntil([] { return Find("CheeseThumb"); }, 1));
  // By now the thumb is there but still rising. Neither it nor the grater may be left once the
  // toppings arrive.
  Wait(0.3);
  TapNextAtOnce();
  ASSERT_TRUE(WaitUntil([] { return Find("List"); }, 4));
  Wait(1);
  EXPECT_FALSE(Find("Grater"));
  EXPECT_FALSE(Find("CheeseThumb"));
}

TEST_F(PhaseTwo, AGraterLetGoBesideThePizzaGoesBackAndOneLetGoOverItStays) {
  StartAt(Sauce);
  for (int pour = 0; pour < 3; ++pour) cook.Pour();
  // The grater exists before it can be taken. Until it accepts touches and has no tweens left, its
  // position is not yet the home that is measured below.
  const auto isReady = [] {
    const Node* grater = Find("Grater");
    return grater && grater->Get<Grater>()->IsInteractable() && Tween::Count(grater) == 0;
  };
  ASSERT_TRUE(WaitUntil(isReady, 5));
  const Vec2 home = Find("Grater")->Position(), onDough = Find("Dough")->Position() + Vec2(0, 40);
  Drag(home, Find("HomeButton")->Position());
  Wait(1);
  EXPECT_LT(Distance(Find("Grater")->Position(), home), 2);

  Drag(home, onDough);
  const Vec2 dropped = Find("Grater")->Position();
  Wait(1);
  EXPECT_LT(Distance(Find("Grater")->Position(), dropped), 2);
  // Rules out that the grater seemed to stay only because it was at home already.
  EXPECT_GT(Distance(dropped, home), 100);
}

TEST_F(PhaseTwo, TheListScrollsSidewaysAndGivesToppingsUpwards) {
  StartAt(Vegetables);
  const Vec2 dish = Scenes::FindAll<ThumbnailItem>()[1]->GetNode().Position();
  Tap(dish);
  EXPECT_FALSE(Find("Topping"));

  // 110 up against 100 sideways counts as upwards, so the list stays at 0. The last drag, 100 up
  // against 150 sideways, scrolls it.
  Drag(dish, dish + Vec2(-100, 110));
  Drag(dish, Find("HomeButton")->Position() + Vec2(200, 0));
  Wait(0.5);
  EXPECT_FALSE(Find("Topping")) << "released beside the dough";
  EXPECT_NEAR(List().HorizontalNormalizedPosition(), 0, 1e-3);

  Drag(dish, dish + Vec2(-150, 100));
  EXPECT_FALSE(Find("Topping"));
  EXPECT_GT(List().HorizontalNormalizedPosition(), 0.2);
}

TEST_F(PhaseTwo, PlacedToppingsCanBeMovedAndKnockedOff) {
  StartAt(Vegetables);
  cook.PlaceToppings(3);
  const auto placed = Scenes::FindAll<DragDropItem>();
  ASSERT_EQ(placed.size(), 3u);
  // Refs, because two of these nodes are destroyed before they are looked at again.
  const Ref<Node> moved = &placed[0]->GetNode(), tapped = &placed[1]->GetNode(), thrown = &placed[2]->GetNode();
  EXPECT_EQ(moved->LocalScale(), Vec2(1));

  // Taken before the drag, as the topping must return to the same place among the dough's children
  // and not to the end.
  const int place = moved->SiblingIndex();
  Drag(moved->Position(), Find("Dough")->ToWorld({0, -320}));
  EXPECT_EQ(moved->Parent(), Find("Dough"));
  EXPECT_EQ(moved->SiblingIndex(), place);

  Tap(tapped->Position());
  Drag(thrown->Position(), Find("Dough")->ToWorld({600, 0}));
  Wait(1.1);
  EXPECT_TRUE(moved);
  EXPECT_FALSE(tapped);
  EXPECT_FALSE(thrown);
}

TEST_F(PhaseTwo, AHeldToppingSurvivesASecondFingerButNotItsPanel) {
  StartAt(Vegetables);
  cook.HoldTopping(0, {0, 0});
  Down(Scenes::FindAll<ThumbnailItem>()[3]->GetNode().Position(), 1);
  // The second finger lifts first, and that must not drop or cancel what the first one holds.
  Up(1);
  Up();
  EXPECT_TRUE(Find("Dough/Topping"));
  EXPECT_FALSE(Find<Toppings>());

  cook.HoldTopping(0, {100, 100});
  Down(Find("NextButton")->Position(), 1);
  Up(1);
  Wait(1);
  // Finger 0 is still down here. The leaving panel has to remove the held topping and enable the
  // list again without waiting for the release.
  EXPECT_FALSE(Find<Toppings>());
  EXPECT_TRUE(List().IsEnabled());
  Up();

  Wait(3);
  cook.PlaceToppings(1);
  // One from before and one from the new panel: the topping held when the panel left was not
  // placed.
  EXPECT_EQ(Scenes::FindAll<DragDropItem>().size(), 2u);
}

TEST_F(PhaseTwo, OnlyTheLastPanelsGlideOffersTheOven) {
  StartAt(Sauce);
  cook.TapNext();
  // The second tap sends the first panel away while its list still glides. That glide must not
  // bring up the button for the oven, which belongs to the last panel.
  cook.TapNext();
  ASSERT_EQ(PreparationPhaseTwoController::PanelIndex, 1);
  ASSERT_GT(List().HorizontalNormalizedPosition(), 0) << "the first panel has to be gliding still";
  Wait(1.5);
  EXPECT_TRUE(IsNextHidden());
  EXPECT_TRUE(OrvikCore::WindowManager::instance->IsBackButtonEnable);

  ASSERT_TRUE(WaitUntil([] { return !IsNextHidden(); }, 2));
  EXPECT_EQ(SpriteOf("NextButton"), "bake");
  EXPECT_NEAR(List().HorizontalNormalizedPosition(), 0, 1e-3);
  // Leaving is closed off as the oven is offered: the back key goes off and the home button
  // shrinks to nothing.
  EXPECT_FALSE(OrvikCore::WindowManager::instance->IsBackButtonEnable);
  EXPECT_EQ(Find("HomeButton")->LocalScale(), Vec2(0));
}

TEST_F(PhaseTwo, TheRandomChefMixesThreeThemesBehindQuestionMarks) {
  StartAt(Sauce, CharacterKind::Random);
  cook.TapNext();
  ASSERT_TRUE(WaitUntil([] { return Find("List") && !IsNextHidden(); }));
  const auto thumbnails = Scenes::FindAll<ThumbnailItem>();
  // Sets drop repeats, so a theme that showed one item twice would fall short of four.
  std::map<int, std::set<int>> itemsByTheme;
  for (const ThumbnailItem* thumbnail : thumbnails)
    itemsByTheme[thumbnail->ChefIndex()].insert(thumbnail->ItemNumber());
  ASSERT_EQ(itemsByTheme.size(), 3u);
  for (const auto& [theme, items] : itemsByTheme) EXPECT_EQ(items.size(), 4u);

  // The first pull on a hidden dish gives no topping. After a pause the same dish gives one, from
  // the theme that its thumbnail reports.
  cook.HoldTopping(5, {0, 0});
  EXPECT_FALSE(Find("Topping"));
  Up();
  Wait(2);
  cook.HoldTopping(5, {0, 0});
  EXPECT_THAT(Find("Topping")->Get<Image>()->GetSprite()->path,
              testing::StartsWith(fmt::format("Themes/{}/Toppings/Veggie/", thumbnails[5]->ChefIndex())));
}

}  // namespace
