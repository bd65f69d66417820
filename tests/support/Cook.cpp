/*
 * Plays the pizza game through a Driver, with simulated touches and waits on what the scene shows.
 * Public methods either play one step or chain several in the order of the Step enum, where
 * AwaitProps waits until a step can begin and Do performs it. Movements without a fixed length go
 * through Repeat, which ends them when the scene shows that the step is done. Waits and movements
 * that exceed their limits throw, with the name of what was missing. Along the way onMoment
 * reports named points to the caller.
 */
#include "tests/support/Cook.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/controls/Selectable.h"
#include "game/ingredients/Ingredient.h"
#include "game/phase_two/cutting/SliceItem.h"
#include "game/state/GameData.h"
#include "game/toppings/ThumbnailItem.h"

using namespace Engine;
using Drive::Driver;

namespace Testing {
namespace {

constexpr int LADLEFULS = 3;
constexpr int TOPPINGS_PER_PANEL = 6;
/// As many thumbnails as the narrowest screen shows.
constexpr int THUMBNAILS_IN_VIEW = 6;

// The button counts as shown in any animator state but this one, so Roll and Cut can take its
// disappearance as the sign that they are done.
bool IsNextShown() { return !Driver::Find("NextButton")->Get<Animator>()->IsInState("skip_disappear"); }

bool IsAtRest(const std::string& name) {
  const Node* node = Driver::Find(name);
  return node && Tween::Count(node) == 0;
}

bool IsUsable(const std::string& name) {
  const Node* node = Driver::Find(name);
  return node && node->Get<Selectable>()->IsInteractable();
}

/// The silhouette that came up when its ingredient was pressed.
const Node* ShownSilhouette() {
  // Leaving out the first letter matches names with either "Silhouette" or "silhouette".
  const auto shown = Driver::FindAll([](const Node& node) { return node.Name().ends_with("ilhouette"); });
  return shown.empty() ? nullptr : shown.front();
}

}  // namespace

void Cook::Await(const std::string& what, const Driver::Condition& condition, double seconds) {
  if (!_driver.WaitUntil(condition, seconds)) throw std::runtime_error("The cook waited in vain for: " + what);
}

Node& Cook::AwaitNode(const std::string& name) {
  Await(name, [&name] { return IsAtRest(name); });
  return *Driver::Find(name);
}

// The condition is checked before each move, so nothing moves if it already holds, and `move`
// never runs after it has come true. Rounds count from 0.
void Cook::Repeat(const std::string& what, const Driver::Condition& isDone, const std::function<void(int)>& move) {
  constexpr int MAX_ROUNDS = 1000;
  for (int round = 0; !isDone(); ++round) {
    if (round == MAX_ROUNDS) throw std::runtime_error("The cook got nowhere with: " + what);
    move(round);
  }
}

// The finger must already be down; it is lifted here at the end. A round turns it by 9 degrees at
// radius 130 in the centre's own units, so 40 rounds make a full circle, and the moment at round
// 140 comes after three and a half. The transform is taken once, so a centre that moves is not
// followed.
void Cook::Circle(const std::string& what, const Node& centre, const Driver::Condition& isDone) {
  constexpr int TELLING_ROUND = 140;
  const Affine toScreen = centre.WorldTransform();
  Repeat(what, isDone, [&](int round) {
    _driver.MoveTo(toScreen.Point(Rotated({130, 0}, 9.f * round)));
    if (round == TELLING_ROUND) onMoment(what);
  });
  _driver.Up();
}

void Cook::ChooseChef(CharacterKind chef) {
  _driver.Wait(1.5);
  _driver.Tap("Screen/Play");
  Await("the carousel", [] { return Scenes::Active().Name() == "Select"; });
  _driver.Wait(2);
  const Vec2 middle = Driver::Find("Carousel")->Position();
  const Ref<Node> card = Driver::Find("Cards/" + ToString(chef));
  // A tap brings a neighbour to the middle, and chooses the card that is there.
  Repeat(
      "the carousel", [] { return Scenes::Active().Name() != "Select"; },
      [&](int) {
        // World scale over local scale leaves the scale of the card's parents, so the card's own
        // size in the carousel does not matter. With scales of 0.6 and 1.2, a neighbour is 800 *
        // 0.5 = 400 away. A card 1000 to the right is then approached by taps 400 to the right,
        // until it is less than 200 from the middle and the tap chooses it.
        const float toNeighbour = 800 * card->WorldScale().x / card->LocalScale().x;
        if (std::abs(card->Position().x - middle.x) < toNeighbour / 2) onMoment("card");
        _driver.Tap(middle + Vec2(std::clamp(card->Position().x - middle.x, -toNeighbour, toNeighbour), 0));
        _driver.Wait(1);
      });
}

void Cook::AddIngredients() {
  while (const auto* next = Driver::Find<Ingredient>()) {
    const Ref<Node> ingredient = &next->GetNode();
    _driver.Down(ingredient->Position());
    Await("the silhouette of " + ingredient->Name(), ShownSilhouette, 1);
    _driver.MoveTo(ShownSilhouette()->Position(), 20);
    _driver.Step(2);
    _driver.Up();
    // The ingredient just released still counts here if it has not gone in yet.
    if (Scenes::FindAll<Ingredient>().size() == 2) {
      _driver.Wait(0.6);
      onMoment("add");
    }
    // The Ref turns empty when the node is destroyed. Without this wait the loop could find the
    // same ingredient again.
    Await(ingredient->Name() + " to go in", [&ingredient] { return !ingredient; });
  }
}

void Cook::MixDough() {
  AddIngredients();
  Await("the whisk", [] { return IsUsable("Whisk"); });
  // The finger stays on the whisk until Circle lifts it.
  _driver.Down(Driver::CenterOf(Driver::Find("Whisk")));
  Circle("whisk", *Driver::Find("Bowl"), [] { return !IsUsable("Whisk"); });
  Await("phase two", [] { return Scenes::Active().Name() == "PreparationPhaseTwo"; });
}

void Cook::EnterKitchen(CharacterKind chef) {
  GameData::CharacterIndex = static_cast<int>(chef);
  _driver.Load("PreparationPhaseTwo");
}

void Cook::MakePizza(ShapeType shape) {
  CookUpTo(Step::Bake, shape);
  Do(Step::Bake, shape);
}

void Cook::CookUpTo(Step step, ShapeType shape) {
  // The enum's values serve as the order of play: for Cut, which is 2, this does Shape and Roll.
  for (int i = 0; i < static_cast<int>(step); ++i) Do(static_cast<Step>(i), shape);
  AwaitProps(step);
}

void Cook::SkipTo(Step step) {
  ChooseShape(ShapeType::Circle);
  // One tap skips both filling and stirring, and one both sauce and cheese.
  for (const Step after : {Step::Cut, Step::FillPot, Step::Sauce, Step::Vegetables, Step::MainToppings, Step::Bake}) {
    // Taps once for each listed step up to the target. For Vegetables that makes four: to Cut,
    // FillPot, Sauce and Vegetables.
    if (after <= step) TapNext();
  }
  AwaitProps(step);
}

void Cook::AwaitProps(Step step) {
  switch (step) {
    case Step::Shape: _driver.Wait(0.6); break;
    case Step::Roll: AwaitNode("Rolling/Dough"); break;
    case Step::Cut:
      // The button must be back after rolling, as Cut takes a hidden button for the end of its
      // work and would return without a single stroke.
      Await("something to cut", [] { return Driver::Find<SliceItem>() && IsNextShown() && IsAtRest("Knife"); });
      break;
    case Step::FillPot: AwaitNode("Cooking"); break;
    case Step::Stir: Await("the spoon", [] { return IsUsable("Spoon"); }); break;
    case Step::Sauce: AwaitNode("SauceAndCheese/Dough"); break;
    case Step::Grate: Await("the grater", [] { return IsUsable("Grater") && IsAtRest("SauceAndCheese/Dough"); }); break;
    case Step::Vegetables:
    case Step::MainToppings:
      Await("the toppings", [] { return Driver::Find("List") && IsNextShown(); });
      _driver.Wait(2);  // The list glides, and the random chef's question marks go.
      break;
    case Step::Bake: AwaitNode("Oven"); break;
  }
}

void Cook::Do(Step step, ShapeType shape) {
  AwaitProps(step);
  switch (step) {
    case Step::Shape: ChooseShape(shape); break;
    case Step::Roll: Roll(); break;
    case Step::Cut: Cut(); break;
    case Step::FillPot: FillPot(); break;
    case Step::Stir: Stir(); break;
    case Step::Sauce:
      for (int i = 0; i < LADLEFULS; ++i) {
        Pour();
        if (i == 1) onMoment("sauce");
      }
      break;
    case Step::Grate: Grate(); break;
    case Step::Vegetables:
    case Step::MainToppings:
      PlaceToppings(TOPPINGS_PER_PANEL);
      onMoment("toppings");
      TapNext();
      break;
    case Step::Bake:
      Await("the smoke", [] { return Driver::Find("Smoke"); });
      _driver.Wait(4);
      onMoment("bake");
      Await("the session's end", [] { return Driver::Find("PadParent/Tray"); });
      break;
  }
}

void Cook::ChooseShape(ShapeType shape) {
  _driver.Step(2);
  // Some chefs have no shape panel, so its absence after two frames means that there is nothing to
  // choose.
  if (!Driver::Find("ShapePanel")) return;
  AwaitNode("ShapePanel/Cloth");
  onMoment("shape");
  _driver.Tap("Cloth/" + ToString(shape));
  _driver.Step(2);
}

void Cook::Roll() {
  const Node& table = *Driver::Find("Rolling");
  _driver.Down(Driver::Find("Roller")->Position());
  Repeat(
      "rolling", [] { return !IsNextShown(); },
      [&](int round) {
        // Even rounds go to -300 and odd ones to 300 in the table's units, which gives long
        // strokes to and fro.
        _driver.MoveTo(table.ToWorld({0, round % 2 ? -300 : 300}), 25);
        if (round == 7) onMoment("roll");
      });
  _driver.Up();
}

void Cook::Cut() {
  const Node& board = *Driver::Find("Cutting");
  _driver.Down(Driver::CenterOf(Driver::Find("Knife")));
  Repeat(
      "cutting", [] { return !IsNextShown(); },
      [&](int round) {
        _driver.MoveTo(board.ToWorld({round % 2 ? 300 : -300, -280}), 30);
        if (round == 7) onMoment("cut");
      });
  _driver.Up();
}

void Cook::FillPot() {
  _driver.Wait(0.5);
  onMoment("pot");
  AddIngredients();
}

void Cook::Stir() {
  _driver.Down(Driver::Find("Spoon")->Position());
  Circle("stir", *Driver::Find("Pot"), [] { return !IsUsable("Spoon"); });
}

void Cook::Pour(int framesEachWay) {
  // Ladle, pot and dough are looked up without waiting, so the sauce step's props must be ready.
  _driver.Down(Driver::Find("Ladle")->Position());
  _driver.MoveTo(Driver::Find("Pot")->Position(), framesEachWay);
  _driver.Step(4);
  _driver.MoveTo(Driver::Find("Dough")->Position(), framesEachWay);
  _driver.Step(4);
  _driver.Up();
  _driver.Wait(0.3);
}

void Cook::Grate() {
  _driver.Down(Driver::Find("Grater")->Position());
  Circle("grate", *Driver::Find("Dough"), [] { return !IsUsable("Grater"); });
}

// Pulls the dish up by 100 of its own units first, then across to the dough, where the finger
// stops that same distance below the wanted point. At a world scale of 0.5 the distance is 50. The
// finger stays down, so the caller has to lift it. An index beyond the thumbnails throws.
void Cook::HoldTopping(int thumbnail, Vec2 onDough) {
  const Node& dish = Scenes::FindAll<ThumbnailItem>().at(thumbnail)->GetNode();
  const Vec2 lift = dish.WorldScale() * Vec2(0, 100);
  _driver.Down(dish.Position());
  _driver.MoveTo(dish.Position() + lift, 3);
  _driver.MoveTo(Driver::Find("Dough")->ToWorld(onDough) - lift, 10);
  _driver.Step(3);
}

void Cook::PlaceToppings(int count) {
  // Like the seeds of a sunflower, which never lie on one another.
  constexpr float GOLDEN_ANGLE = 137.5f;
  constexpr int SEEDS = 12;
  for (int i = 0; i < count; ++i) {
    // The count carries on between calls, so a second panel of six gets seeds 6 to 11 and avoids
    // the places of the first. Radii grow from 70 * sqrt(0.5), about 49, to 70 * sqrt(11.5), about
    // 237. The thirteenth topping starts again at the first place.
    const auto seed = static_cast<float>(_placedToppings++ % SEEDS);
    HoldTopping(i % THUMBNAILS_IN_VIEW, Rotated({70 * std::sqrt(seed + 0.5f), 0}, seed * GOLDEN_ANGLE));
    _driver.Up();
  }
}

void Cook::TapNext() {
  Await("the next button", IsNextShown);
  _driver.Wait(0.4);
  _driver.Tap(Driver::Find("NextButton")->Position());
  _driver.Step();
}

void Cook::Bite(int bites) {
  _driver.Wait(3.2);  // The pizza is being served.
  for (int i = 0; i < bites; ++i) {
    // Bites lie 35 degrees apart on a circle of radius 310, so the eleventh, at 350 degrees,
    // nearly closes it.
    _driver.Tap(Driver::Find("Tray")->ToWorld(Rotated({310, 0}, 35.f * i)));
    _driver.Wait(0.7);
  }
  onMoment("bite");
}

void Cook::TakePhoto() {
  _driver.Tap("PhotoButton");
  _driver.Wait(1.5);
}

}  // namespace Testing
