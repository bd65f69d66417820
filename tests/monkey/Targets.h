#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "tests/monkey/Dice.h"

/// What a finger can find on the screen.
namespace Testing::Targets {

Engine::Rect WholeScreen();
/// The nearest point that a finger can be at.
Engine::Vec2 OnScreen(Engine::Vec2 point);

/// It takes presses, clicks or drags.
bool Reacts(const Engine::Node& node);
/// The active nodes on the screen that do. Something else may cover them.
std::vector<Engine::Node*> Reacting();
/// One of them. Half the time each kind has the same chance, so that sixty toppings do not drown out one button.
Engine::Node* PickOne(const std::vector<Engine::Node*>& nodes, Dice& dice);

/// The node that a press at this point goes to, if any.
const Engine::Node* TakerOf(Engine::Vec2 point);
/// A point of the screen where a press gets through to the node; none when it is hidden, covered or off the screen.
std::optional<Engine::Vec2> Reach(const Engine::Node& node);
/// The part of the screen that the node takes up.
Engine::Rect AreaOf(const Engine::Node& node);

/// It leads towards the home screen: a close, back or home button, the cover under an open list, or the like.
bool IsWayOut(const Engine::Node& node);
/// It skips a step of the cooking.
bool IsShortcut(const Engine::Node& node);
/// It leaves the scene or skips a step, which closing a window does not.
bool EndsActivity(const Engine::Node& node);

}  // namespace Testing::Targets
