/*
 * Checks how the toppings list tells taking a topping from a scroll and from a tap. A table gives
 * drags with a dish, a path and an outcome, and the whole table runs at three screen sizes. For
 * each drag the test rewinds the list, presses the dish, follows the path and compares the held
 * topping, the distance scrolled and the click animation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/toppings/ThumbnailItem.h"
#include "game/toppings/Toppings.h"
#include "tests/support/Cook.h"
#include "tests/support/Play.h"

namespace {

using namespace Engine;
using Testing::Cook;

enum class Dish { First, Second, LastInView };
enum class Outcome { Topping, Scroll, Tap };

/// A drag as a child makes it: pressed on a dish, then through points given from the press in the list's units.
struct ChildDrag {
  const char* what;
  Dish dish;
  // Points count from the press and not from the point before, so the same point twice holds the
  // finger still.
  std::vector<Vec2> path;
  Outcome outcome;
};

/// A child's finger moves about this far in a frame.
constexpr float UNITS_A_FRAME = 35;
constexpr float UP = 700;

// A turn of 35 degrees makes 700 up into about 573 up and 401 sideways, still mostly upwards. A
// turn of 60 makes 280 into 140 up and 242 sideways, which scrolls.
const ChildDrag DRAGS[] = {
    {"straight up", Dish::First, {{0, UP}}, Outcome::Topping},
    {"slanted towards the pizza from the left end", Dish::First, {Rotated({0, UP}, -35)}, Outcome::Topping},
    {"slanted towards the pizza from the right end", Dish::LastInView, {Rotated({0, UP}, 35)}, Outcome::Topping},
    {"upwards after the finger settles downwards",
     Dish::First,
     {{4, -16}, {4, -16}, Rotated({0, UP}, -30)},
     Outcome::Topping},
    {"upwards after the hand that clicks wobbles sideways",
     Dish::Second,
     {{20, 0}, Rotated({20, UP}, -20)},
     Outcome::Topping},
    {"more sideways than upwards", Dish::LastInView, {Rotated({0, 280}, 60)}, Outcome::Scroll},
    {"along the list", Dish::LastInView, {{-250, 30}}, Outcome::Scroll},
    {"downwards", Dish::LastInView, {{-30, -100}}, Outcome::Scroll},
    {"sideways first, and only then upwards", Dish::LastInView, {{-120, 10}, {-120, UP}}, Outcome::Scroll},
    {"a wiggle too short to have a direction", Dish::Second, {{20, 20}}, Outcome::Tap},
};

struct Screen {
  int width, height;
};

/// The list and its dishes are larger on larger screens, in pixels; the drags are the same in the list's units.
class ToppingsList : public testing::TestWithParam<Screen>, public Testing::Play {
 protected:
  ToppingsList() : Play({.width = GetParam().width, .height = GetParam().height}) {}

  void TearDown() override { EXPECT_THAT(GameErrors(), testing::IsEmpty()); }

  static ScrollRect& List() { return *Find("List")->Get<ScrollRect>(); }

  static const Node& DishOf(Dish dish) {
    const auto thumbnails = Scenes::FindAll<ThumbnailItem>();
    if (dish != Dish::LastInView) return thumbnails.at(dish == Dish::First ? 0 : 1)->GetNode();
    const Node& viewport = *Find("List/Viewport");
    const float viewEnd = viewport.WorldTransform().Point(viewport.LocalRect().max).x;
    // Searches from the end for a dish whose right edge is inside the viewport, so that a cut-off
    // dish is not pressed. At least one has to fit, as the result is used unchecked.
    const auto last = std::ranges::find_if(
        thumbnails.rbegin(), thumbnails.rend(),
        [viewEnd](const ThumbnailItem* dish) { return BoundsOf(dish->GetNode()).max.x <= viewEnd; });
    return (*last)->GetNode();
  }

  Cook cook{*this};
};

TEST_P(ToppingsList, ADragTakesAToppingWhenItStartsMoreUpwardsThanSideways) {
  BootTo("Home");
  cook.EnterKitchen(CharacterKind::Regular);
  cook.SkipTo(Cook::Step::Vegetables);
  for (const ChildDrag& drag : DRAGS) {
    SCOPED_TRACE(drag.what);
    // An earlier scroll would change where the dishes lie and which of them is the last in view.
    List().SetHorizontalNormalizedPosition(0);
    Step(2);
    const Node& dish = DishOf(drag.dish);
    const Vec2 press = dish.Position(), scale = dish.WorldScale();
    const float listAt = Find("List/Viewport/Content")->Position().x;

    Down(press);
    Vec2 at = press;
    for (const Vec2 point : drag.path) {
      const Vec2 next = press + point * scale;
      // Spreads the way over frames at a finger's pace: at scale 1, 700 units take 20 frames. A
      // point equal to the last still takes one.
      MoveTo(next, std::max(1, static_cast<int>(Distance(at, next) / (UNITS_A_FRAME * scale.y))));
      at = next;
    }
    const float scrolled = Find("List/Viewport/Content")->Position().x - listAt;
    // Looked at before the release, while a taken topping is still held.
    EXPECT_EQ(Find<Toppings>() != nullptr, drag.outcome == Outcome::Topping);
    if (drag.outcome == Outcome::Scroll) {
      // The list is handed the drag from where it began, and so keeps up with the finger.
      EXPECT_NEAR(scrolled, at.x - press.x, 12);
    } else {
      EXPECT_NEAR(scrolled, 0, 1);
    }
    Up();
    Step(2);
    EXPECT_EQ(dish.Get<Animator>()->IsInState("click"), drag.outcome == Outcome::Tap);
    Wait(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ToppingsList,
                         testing::Values(Screen{1024, 768}, Screen{1280, 720}, Screen{2400, 1080}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           // Test names allow letters, digits and underscores, so the sizes are
                           // joined by an x.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
