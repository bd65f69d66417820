/*
 * Plays the game one short move at a time, judging only by what can be reached on the screen now.
 * Each public move tries its options in a fixed order and ends at the first that works, or else
 * lets some time pass. TryTap and TryStroke go through ReachIfUsable, so a covered or disabled
 * control counts as absent. Apart from the count of idle moves nothing is remembered between
 * calls, so the caller may switch between moves freely.
 */
#include "tests/monkey/Guide.h"

#include "engine/core/Application.h"
#include "engine/scene/Registry.h"
#include "engine/ui/controls/Selectable.h"
#include "game/ingredients/Ingredient.h"
#include "game/state/ShapeType.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/windows/WindowManager.h"
#include "tests/monkey/Targets.h"

using namespace Engine;
using Drive::Driver;

namespace Testing {
namespace {

constexpr double IDLE_SECONDS = 0.3;
constexpr ShapeType SHAPES[] = {ShapeType::Circle, ShapeType::Square, ShapeType::Flower};

// Gives no point for a null node or a disabled control. A node without a Selectable is judged by
// its reach alone.
std::optional<Vec2> ReachIfUsable(const Node* node) {
  const auto* control = node ? node->Get<Selectable>() : nullptr;
  return !node || (control && !control->IsInteractable()) ? std::nullopt : Targets::Reach(*node);
}

/// Points given in the units of the cooking scenes, from the middle of the screen.
std::vector<Vec2> OnTable(std::vector<Vec2> points) {
  // The geometric mean of both ratios to 2048 x 1536: 1024 x 768 gives 0.5, and 4096 x 768 gives
  // the root of 2 * 0.5, which is 1.
  const float scale = std::sqrt(Screen::Size().x / 2048 * Screen::Size().y / 1536);
  for (Vec2& point : points) point = Screen::Size() / 2.f + point * scale;
  return points;
}

bool Has(const Node& node, const std::string& component) {
  return std::ranges::any_of(node.Components(),
                             [&component](const auto& each) { return Registry::IsA(*each, component); });
}

// Falls back to the middle of the screen, so that a stroke still has somewhere to go.
Vec2 PositionOf(const std::string& name) {
  const Node* node = Driver::Find(name);
  return node ? node->Position() : Screen::Size() / 2.f;
}

}  // namespace

bool Guide::IsAtHome() {
  using namespace OrvikCore;
  // The play button must also be within reach, so a home screen that is covered does not count
  // yet.
  return Scenes::Loaded().size() == 1 && Scenes::Active().Name() == "Home" &&
         !ScreenLoader::instance->IsLoadingScreen() && !WindowManager::instance->GetActiveWindow() &&
         ReachIfUsable(Driver::Find("Screen/Play"));
}

bool Guide::IsCooking() { return Scenes::Active().Name().starts_with("Preparation"); }

bool Guide::IsDecorating() { return Scenes::Active().Name() == "BackgroundMaker" && Scenes::Loaded().size() == 1; }

size_t Guide::CountItems() {
  return Driver::FindAll([](const Node& node) { return Has(node, "BackgroundMakerItem"); }).size();
}

void Guide::CookOn(bool skips) {
  if (TryTap("Cloth/" + ToString(_dice.Pick(SHAPES)))) return;
  // Toppings have no end but the next button. A child who has long found nothing to do, as when the monkey left the
  // tool of the step under that button or beyond the edge, takes it too.
  if (skips || Driver::Find("Toppings/List") || _idleMoves >= MAX_IDLE_MOVES) {
    for (const Node* node : Targets::Reacting()) {
      if (!Targets::IsShortcut(*node) || !TryTap(node)) continue;
      // Back to 0, so the next step is tried by hand again.
      _idleMoves = 0;
      return _driver.Wait(IDLE_SECONDS);
    }
  } else if (TryIngredient() || TryTools()) {
    _idleMoves = 0;
    return;
  }
  // Ways out in the active scene are left alone here, as taking one would end the cooking. What
  // remains belongs to other scenes.
  if (TryWayOut(true)) return;
  ++_idleMoves;
  _driver.Wait(IDLE_SECONDS);
}

void Guide::Decorate() {
  const auto tryAny = [this](const std::string& component) {
    std::vector<Node*> nodes = Targets::Reacting();
    // Nodes out of reach go before the draw, and an empty list is caught below, because Pick needs
    // at least one element.
    std::erase_if(nodes, [&component](const Node* node) { return !Has(*node, component) || !Targets::Reach(*node); });
    return !nodes.empty() && TryTap(_dice.Pick(nodes));
  };
  // The open tab may hold paints, which are no items.
  if (tryAny("BackgroundMakerThumb")) {
    // After an item has been taken, a category is tapped so that the next move may find other
    // items.
    tryAny("BackgroundMakerCategory");
  } else if (!TryTap("Trash") && !TryTap("No") && !TryTap("EditButton")) {
    // With nothing else to tap, a point in the middle 40 percent of the screen is tried.
    _driver.Tap(_dice.PointIn({Screen::Size() * 0.3f, Screen::Size() * 0.7f}));
  }
  _driver.Wait(1.5);
}

void Guide::HeadHome() {
  if (TryWayOut(false)) return;
  if (TryTap("MenuButton")) return _driver.Wait(1);
  // Shortly before the oven the home button goes, and the only way is onwards.
  IsCooking() ? CookOn(true) : _driver.Wait(IDLE_SECONDS);
}

void Guide::PassGate() {
  _driver.Wait(IDLE_SECONDS);
  const std::string year = "1980";
  // Clears as many digits as will be typed, since the monkey may have entered some. Where there is
  // no gate these taps find no key and do nothing.
  for (size_t i = 0; i < year.size(); ++i) TryTap("Undo");
  for (const char digit : year) TryTap(std::string("Key") + digit);
  _driver.Wait(IDLE_SECONDS);
}

bool Guide::TryTap(const std::string& name) { return TryTap(Driver::Find(name)); }

bool Guide::TryTap(const Node* node) {
  const auto point = ReachIfUsable(node);
  if (point) _driver.Tap(*point);
  return point.has_value();
}

bool Guide::TryWayOut(bool staysInScene) {
  std::vector<Node*> ways = Targets::Reacting();
  std::erase_if(ways, [staysInScene](const Node* node) {
    // With `staysInScene`, the ways out of the active scene are dropped as well as those out of
    // reach.
    return !Targets::IsWayOut(*node) || (staysInScene && &node->GetScene() == &Scenes::Active()) ||
           !ReachIfUsable(node);
  });
  if (ways.empty()) return false;
  TryTap(_dice.Pick(ways));
  _driver.Wait(IDLE_SECONDS);
  return true;
}

bool Guide::TryIngredient() {
  const auto ingredients = Scenes::FindAll<Ingredient>();
  // One ingredient is drawn for each call. If that one is out of reach the move is given up, and a
  // later call draws again.
  const auto grip = ingredients.empty() ? std::nullopt : Targets::Reach(_dice.Pick(ingredients)->GetNode());
  if (!grip) return false;
  _driver.Down(*grip);
  // Looked up after the press, so that a silhouette which appears only then is found. The ending
  // leaves out the first letter to match both spellings. The one drawn may belong to another
  // ingredient, which makes this a miss.
  const auto silhouettes = Driver::FindAll([](const Node& node) { return node.Name().ends_with("ilhouette"); });
  if (!silhouettes.empty()) _driver.MoveTo(Targets::OnScreen(_dice.Pick(silhouettes)->Position()), 10);
  _driver.Step(2);
  _driver.Up();
  _driver.Wait(IDLE_SECONDS);
  return true;
}

// The first tool within reach is used and the rest are not tried. A point given twice keeps the
// tool there: the ladle takes 15 frames to the pot, stays 15, and does the same at the dough.
bool Guide::TryTools() {
  const auto round = OnTable({{150, 0}, {0, 150}, {-150, 0}, {0, -150}});
  return TryStroke("Whisk", round, 15) || TryStroke("Spoon", round, 15) || TryStroke("Grater", round, 15) ||
         TryStroke("Roller", OnTable({{0, -300}, {0, 300}, {0, -300}}), 25) ||
         TryStroke("Knife", OnTable({{300, -280}, {-300, -280}, {300, -280}}), 30) ||
         TryStroke("Ladle", {PositionOf("Pot"), PositionOf("Pot"), PositionOf("Dough"), PositionOf("Dough")}, 15);
}

// Returns true once the tool has been moved, whether or not the stroke achieved anything.
bool Guide::TryStroke(const std::string& tool, const std::vector<Vec2>& points, int framesEach) {
  const auto grip = ReachIfUsable(Driver::Find(tool));
  if (!grip) return false;
  _driver.Down(*grip);
  for (const Vec2 point : points) _driver.MoveTo(Targets::OnScreen(point), framesEach);
  _driver.Up();
  return true;
}

}  // namespace Testing
