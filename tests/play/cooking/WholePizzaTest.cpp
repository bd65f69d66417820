/*
 * Plays whole games and checks that nothing goes missing, happens twice or is left over. The
 * WholePizza fixture adds a Cook, which does the kitchen work by touch, and helpers that count the
 * toppings on the pizza and the saved photos. Three parameterised fixtures build on it and vary
 * the step that is left, the frame of leaving, or the chef, shape and screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/phase_two/dough/CheeseBuildup.h"
#include "game/state/GameData.h"
#include "game/toppings/DragDropItem.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/Cook.h"
#include "tests/support/Play.h"

namespace {

using namespace Engine;
using Testing::Cook;
using testing::IsEmpty;

class WholePizza : public testing::Test, public Testing::Play {
 protected:
  /// What the cook places, on both panels together.
  static constexpr size_t TOPPINGS = 12;

  // The screen is set when Play is constructed, so a derived fixture that wants another size has
  // to pass it through here.
  explicit WholePizza(App::Options options = {}) : Play(std::move(options)) {}

  static size_t ToppingsOnTray() {
    const Node* pizza = Find("Dough");
    // Counts direct children of the dough alone; a topping with another parent is not on the
    // pizza.
    return FindAll([pizza](const Node& node) { return node.Name() == "Topping" && node.Parent() == pizza; }).size();
  }

  std::vector<std::string> Photos() const {
    std::vector<std::string> photos;
    // The album is a folder below Pictures, hence the recursive walk. The iterator throws if
    // Pictures does not exist, so this is for use after a photo.
    for (const auto& file : std::filesystem::recursive_directory_iterator(GetOptions().device + "/Pictures")) {
      if (file.path().extension() == ".png") photos.push_back(file.path());
    }
    return photos;
  }

  Cook cook{*this};
};

TEST_F(WholePizza, GoesFromTheSplashToThePhotoByTouchesAlone) {
  // There is no BootTo here: the game has to get past its splash by itself.
  ASSERT_TRUE(WaitForScene("Home"));
  cook.ChooseChef(CharacterKind::Pirate);
  cook.MixDough();
  cook.MakePizza(ShapeType::Flower);
  EXPECT_EQ(GameData::Character(), CharacterKind::Pirate);
  EXPECT_EQ(GameData::CurrentShapeType, ShapeType::Flower);

  cook.Bite(3);
  EXPECT_EQ(CountSounds("Bite "), 3);
  EXPECT_EQ(ToppingsOnTray(), TOPPINGS);
  // The toppings are still on the pizza, but what made them movable is not, and neither is the
  // cheese's build-up.
  EXPECT_FALSE(Find<DragDropItem>());
  EXPECT_FALSE(Find<CheeseBuildup>());

  cook.TakePhoto();
  const auto photos = Photos();
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_TRUE(Texture::Decode(*Files::Read(photos[0])));
  EXPECT_THAT(GameErrors(), IsEmpty());
}

TEST_F(WholePizza, TappingNextTenTimesASecondRunsEveryStepOnce) {
  using Level = PreparationPhaseTwoController::PrepLevel;
  BootTo("Home");
  cook.EnterKitchen(CharacterKind::Regular);
  const Ref<PreparationPhaseTwoController> controller = Find<PreparationPhaseTwoController>();
  const Vec2 next = Find("NextButton")->Position();

  std::vector<Level> levels{Level::Prep2};
  // The Ref turns false when the controller goes with its scene, which ends the loop; 600 taps are
  // the limit if that never happens.
  for (int tap = 0; controller && tap < 600; ++tap) {
    // Notes changes only, so a step that was entered twice would appear twice and break the
    // expected order.
    if (controller->CurrentPrepLevel() != levels.back()) levels.push_back(controller->CurrentPrepLevel());
    if (tap == 10) Tap("Cloth/Square");
    Tap(next);
    Step(4);
  }

  ASSERT_TRUE(WaitUntil([] { return Find("PadParent/Tray"); }, 2));
  EXPECT_THAT(levels, testing::ElementsAre(Level::Prep2, Level::Prep3Cutting, Level::Prep3Cooking, Level::Prep4,
                                           Level::Prep5, Level::prepOven));
  EXPECT_EQ(CountSounds("ItemDraggedOutofScreen"), 3) << "roller, board and stove leave once each";
  EXPECT_EQ(CountSounds("Put in Oven"), 1);
  EXPECT_THAT(GameErrors(), IsEmpty());
}

class LeavingAStep : public WholePizza, public testing::WithParamInterface<Cook::Step> {};

TEST_P(LeavingAStep, ByTheHomeButtonSpoilsNothingForTheNextPizza) {
  BootTo("Home");
  cook.EnterKitchen(CharacterKind::Crazy);
  cook.CookUpTo(GetParam());
  Tap("HomeButton");
  ASSERT_TRUE(WaitForScene("Home", 2));
  // Gives delayed sounds and callbacks of the abandoned step the time to strike after their scene
  // has gone.
  Wait(3);
  EXPECT_FALSE(OrvikCore::SoundManager::instance->IsPlaying(OrvikCore::SoundManager::LOOPS_CHANNEL));

  // The second game uses another chef and shape and is played to the end, where leftovers of the
  // first could show up as errors.
  cook.ChooseChef(CharacterKind::Sweet);
  Tap("SkipButton");
  ASSERT_TRUE(WaitForScene("PreparationPhaseTwo", 2));
  cook.MakePizza(ShapeType::Square);
  EXPECT_THAT(GameErrors(), IsEmpty());
}

// The home button goes with the last panel.
INSTANTIATE_TEST_SUITE_P(, LeavingAStep,
                         testing::Values(Cook::Step::Shape, Cook::Step::Roll, Cook::Step::Cut, Cook::Step::FillPot,
                                         Cook::Step::Stir, Cook::Step::Sauce, Cook::Step::Grate,
                                         Cook::Step::Vegetables),
                         [](const auto& info) { return EnumName(info.param); });

class LeavingTheLastPanel : public WholePizza, public testing::WithParamInterface<int> {};

TEST_P(LeavingTheLastPanel, JustBeforeTheHomeButtonGoesLeavesTheBackKeyOn) {
  BootTo("Home");
  cook.EnterKitchen(CharacterKind::Regular);
  cook.SkipTo(Cook::Step::Vegetables);
  cook.TapNext();
  // Puts the tap on an exact frame around the moment when the button goes. If the player gets
  // home, the abandoned panel must not have left the back key switched off.
  Step(GetParam());
  Tap("HomeButton");
  ASSERT_TRUE(WaitForScene("Home", 2));
  Wait(2);
  EXPECT_TRUE(OrvikCore::WindowManager::instance->IsBackButtonEnable);
}

// Frames after the next button. The home button goes with the last panel, about 100 frames later, and a tap takes
// effect in its second frame.
INSTANTIATE_TEST_SUITE_P(, LeavingTheLastPanel, testing::Values(60, 96, 97, 98), testing::PrintToStringParamName());

struct Order {
  CharacterKind chef;
  ShapeType shape;
};

// Googletest finds this by the type of its argument and uses the text in the test's name, as in
// PirateFlower, so it must hold no spaces or signs.
void PrintTo(const Order& order, std::ostream* out) { *out << ToString(order.chef) << ToString(order.shape); }

std::vector<Order> EveryOrder() {
  std::vector<Order> orders;
  // Random is the last kind included; kinds numbered after it get no order.
  for (int number = 0; number <= static_cast<int>(CharacterKind::Random); ++number) {
    const auto chef = static_cast<CharacterKind>(number);
    orders.push_back({chef, ShapeType::Circle});
    // A chef without shapes gets the circle alone, the others all three.
    if (!CharacterKindExtensionMethods::HasShapes(chef)) continue;
    orders.push_back({chef, ShapeType::Square});
    orders.push_back({chef, ShapeType::Flower});
  }
  return orders;
}

class EveryPizza : public WholePizza, public testing::WithParamInterface<Order> {
 protected:
  // Googletest sets the parameter before it constructs the fixture, so GetParam can already be
  // used here.
  EveryPizza() : WholePizza(ScreenFor(GetParam())) {}

  /// The orders take turns on a tablet, a wide phone and a very wide one.
  static App::Options ScreenFor(Order order) {
    // The remainder picks the screen: chef 2 with shape 1 gives 3 % 3 = 0, the tablet of 1024 x
    // 768. A remainder of 1 gives 1920 x 1080 and 2 gives 2400 x 1080.
    const int turn = (static_cast<int>(order.chef) + static_cast<int>(order.shape)) % 3;
    return {.width = std::array{1024, 1920, 2400}[turn], .height = turn == 0 ? 768 : 1080};
  }
};

TEST_P(EveryPizza, IsFinishedByTouchesWithNothingMissing) {
  // 96 << 20 is 100,663,296 bytes, or 96 MiB. Being static, it can be used in the lambda without a
  // capture.
  static constexpr size_t TEXTURE_BUDGET = 96 << 20;
  // The cook calls this at moments that it names, so memory and pictures are checked during the
  // game and not just at its end. An image may lack a sprite only while it is disabled.
  cook.onMoment = [](const std::string& moment) {
    EXPECT_LT(Texture::TotalBytes(), TEXTURE_BUDGET) << moment;
    for (const Image* image : Scenes::FindAll<Image>()) {
      EXPECT_TRUE(image->GetSprite() || !image->IsEnabled()) << image->GetNode().Path() << " is empty at " << moment;
    }
  };
  BootTo("Home");
  GameData::CurrentShapeType = ShapeType::Flower;  // Left by an earlier game.
  cook.EnterKitchen(GetParam().chef);
  cook.MakePizza(GetParam().shape);
  cook.Bite(1);

  // The path has to name the ordered shape; Flower here for another order would mean that the
  // value set above had survived.
  EXPECT_EQ(Find("Dough")->Get<Image>()->GetSprite()->path, "Themes/Baked/" + ToString(GetParam().shape) + "/dough_B");
  EXPECT_EQ(ToppingsOnTray(), TOPPINGS);
  EXPECT_THAT(GameErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryPizza, testing::ValuesIn(EveryOrder()), testing::PrintToStringParamName());

}  // namespace
