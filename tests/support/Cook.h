#pragma once

#include <functional>
#include <string>

#include "game/state/CharacterKind.h"
#include "game/state/ShapeType.h"
#include "tools/drive/Driver.h"

namespace Testing {

/// A child at play: makes a pizza by touches alone, and never skips. Each step waits for its props and returns once the
/// game has taken it as done. One that does not get there throws, with its name.
class Cook final {
 public:
  /// Phase two, in order.
  enum class Step { Shape, Roll, Cut, FillPot, Stir, Sauce, Grate, Vegetables, MainToppings, Bake };

  explicit Cook(Drive::Driver& driver) : _driver(driver) {}

  /// From the home screen to the mixing bowl.
  void ChooseChef(CharacterKind chef);
  /// From there to phase two.
  void MixDough();
  /// Starts phase two for a chef without the scenes before it. The managers must be running.
  void EnterKitchen(CharacterKind chef);

  /// All of phase two, up to the session's end.
  void MakePizza(ShapeType shape);
  /// The steps before `step`, which has its props ready afterwards.
  void CookUpTo(Step step, ShapeType shape = ShapeType::Circle);
  /// The same by the next button.
  void SkipTo(Step step);

  /// Does nothing for a chef who offers no shapes.
  void ChooseShape(ShapeType shape);
  void Roll();
  void Cut();
  void FillPot();
  void Stir();
  /// One ladleful, from the pot to the dough.
  void Pour(int framesEachWay = 30);
  void Grate();
  /// Pulls a topping out of the list's thumbnail with this index, and holds it over a point of the dough.
  void HoldTopping(int thumbnail, Engine::Vec2 onDough);
  void PlaceToppings(int count);
  /// Waits for the next button, and taps it.
  void TapNext();

  void Bite(int bites);
  void TakePhoto();

  /// Called with a name in the thick of each step: the place for a screenshot or a measurement.
  std::function<void(const std::string& moment)> onMoment = [](const std::string&) {};

 private:
  void Do(Step step, ShapeType shape);
  void AwaitProps(Step step);
  void Await(const std::string& what, const Drive::Driver::Condition& condition, double seconds = 20);
  Engine::Node& AwaitNode(const std::string& name);
  /// Repeats a movement until the condition holds.
  void Repeat(const std::string& what, const Drive::Driver::Condition& isDone,
              const std::function<void(int round)>& move);
  /// Drags every ingredient on the screen to its silhouette.
  void AddIngredients();
  /// Circles a finger round a node until the condition holds.
  void Circle(const std::string& what, const Engine::Node& centre, const Drive::Driver::Condition& isDone);

  Drive::Driver& _driver;
  int _placedToppings = 0;
};

}  // namespace Testing
