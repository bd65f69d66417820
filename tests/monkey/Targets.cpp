/*
 * Tells which nodes a finger can use, where it can touch them and what they are for. A node counts
 * as usable when it has a running component that handles presses, clicks or drags. Purpose is
 * judged from words in the node's name and in the operation bound to its button, so renaming
 * either can change the answer.
 */
#include "tests/monkey/Targets.h"

#include <map>

#include "engine/core/Application.h"
#include "engine/input/Pointer.h"
#include "engine/ui/controls/Button.h"
#include "tools/drive/Driver.h"

namespace Testing::Targets {
namespace {

using namespace Engine;
using Drive::Driver;

const Component* HandlerOf(const Node& node) {
  for (const auto& owned : node.Components()) {
    const Component* component = owned.get();
    if (component->IsRunning() &&
        (dynamic_cast<const PressHandler*>(component) || dynamic_cast<const ClickHandler*>(component) ||
         dynamic_cast<const DragHandler*>(component))) {
      return component;
    }
  }
  return nullptr;
}

/// Buttons are told apart by what they do, everything else by its class.
std::string KindOf(const Node& node) {
  const auto* button = node.Get<Button>();
  // The handler is dereferenced unchecked, so pass only nodes that react.
  const Component& handler = *HandlerOf(node);
  if (!button) return typeid(handler).name();
  // Four letters put numbered siblings together: "Topping1" and "Topping12" both become "Topp".
  return button->BoundOperation().empty() ? node.Name().substr(0, 4) : button->BoundOperation();
}

bool IsCalled(const Node& node, std::initializer_list<std::string_view> words) {
  const auto* button = node.Get<Button>();
  // The space keeps a word from matching across the end of the name and the start of the
  // operation.
  const std::string names = node.Name() + " " + (button ? button->BoundOperation() : "");
  return std::ranges::any_of(words, [&names](std::string_view word) { return names.find(word) != std::string::npos; });
}

}  // namespace

// The far corner is the last pixel, so 1024 by 768 gives (1023, 767).
Rect WholeScreen() { return {Vec2(0), Screen::Size() - 1.f}; }
Rect AreaOf(const Node& node) { return Driver::BoundsOf(node).Intersection(WholeScreen()); }

Vec2 OnScreen(Vec2 point) {
  const Vec2 limit = WholeScreen().max;
  return {std::clamp(point.x, 0.f, limit.x), std::clamp(point.y, 0.f, limit.y)};
}

bool Reacts(const Node& node) { return HandlerOf(node); }

std::vector<Node*> Reacting() {
  return Driver::FindAll([](const Node& node) { return HandlerOf(node) && !AreaOf(node).IsEmpty(); });
}

Node* PickOne(const std::vector<Node*>& nodes, Dice& dice) {
  if (nodes.empty()) return nullptr;
  if (dice.OneIn(2)) return dice.Pick(nodes);
  // Sorting the kinds by text, not by address, keeps their order the same in every run of a seed.
  std::map<std::string, std::vector<Node*>> kinds;
  for (Node* node : nodes) kinds[KindOf(*node)].push_back(node);
  return dice.Pick(dice.Pick(kinds).second);
}

const Node* TakerOf(Vec2 point) {
  // Only the foremost hit is followed up through its parents, so a cover that handles nothing
  // still blocks what lies behind it.
  const auto hits = RaycastAll(point);
  const Node* taker = hits.empty() ? nullptr : hits.front();
  while (taker && !HandlerOf(*taker)) taker = taker->Parent();
  return taker;
}

std::optional<Vec2> Reach(const Node& node) {
  const Rect area = AreaOf(node);
  if (area.IsEmpty()) return std::nullopt;
  // Tries nine points, the middle first. A node that is free only between them counts as out of
  // reach.
  for (const float y : {0.5f, 0.2f, 0.8f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      if (TakerOf(area.At({x, y})) == &node) return area.At({x, y});
    }
  }
  return std::nullopt;
}

bool IsWayOut(const Node& node) {
  // An open drop-down list lies over everything else, and a tap beside it closes it as a child would.
  return IsCalled(node, {"Close", "HomeButton", "OnTapHome", "OnTapBack", "OnBackButton", "OK", "OnNegative",
                         "PlayAgain", "TrashButton", "XButtonPress", "Blocker"});
}

bool IsShortcut(const Node& node) { return IsCalled(node, {"OnTapSkip", "OnTapNextButton"}); }

bool EndsActivity(const Node& node) {
  // A node outside the loaded scenes never ends an activity, whatever it is called.
  const bool isOfScene = std::ranges::count(Scenes::Loaded(), &node.GetScene()) > 0;
  return isOfScene &&
         (IsShortcut(node) || IsCalled(node, {"HomeButton", "OnBackButton", "CloseScene", "PressPlayAgin", "TapPlay"}));
}

}  // namespace Testing::Targets
