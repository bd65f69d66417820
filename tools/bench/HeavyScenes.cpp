/*
 * Takes three demanding scenes and finds what a frame of each costs while something moves in it.
 * Each public function brings the game to its scene and hands MeasureScene an action to repeat.
 * Measure collects the frames' costs through the driver's onFrame hook, and MeasureScene prints
 * them against their goals. The yardstick comes last, because it leaves every root of the game
 * inactive.
 */
#include "engine/core/Application.h"
#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "tests/support/CloudPlay.h"
#include "tests/support/Cook.h"
#include "tests/support/Decorator.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/Report.h"

namespace Bench {
namespace {

using namespace Engine;
using Drive::Driver;

const App::Options FULL_HD{.width = 1920, .height = 1080};
constexpr int FRAMES = 600;
constexpr int YARDSTICK_LAYERS = 4;

// The two lists run in step: the same index in both is the same frame. The draw calls are those of
// the frame that had the most.
struct Costs {
  std::vector<double> logicMs, drawMs;
  int drawCalls = 0;
};

/// Repeats an action for at least that many frames, all of them drawn.
Costs Measure(Driver& driver, size_t frames, const std::function<void()>& act) {
  // The count is looked at only between two actions, so there can be more samples than asked for:
  // actions of 240 frames would give 720 for 600. An action that runs no frame would never let the
  // loop end.
  Costs costs;
  driver.drawsEveryFrame = true;
  driver.onFrame = [&](const Driver::FrameCost& cost) {
    costs.logicMs.push_back(cost.logicMs);
    costs.drawMs.push_back(cost.drawMs);
    costs.drawCalls = std::max(costs.drawCalls, Display::DrawCalls());
  };
  while (costs.logicMs.size() < frames) act();
  // The hook refers to the local costs, so it has to go before they do.
  driver.onFrame = {};
  driver.drawsEveryFrame = false;
  return costs;
}

/// What four blended, textured layers over the whole screen cost. It hides the game for good.
double MeasureYardstick(Driver& driver) {
  for (Node* root : Scenes::AllRoots()) root->SetActive(false);
  Node* canvas = Node::Create("Yardstick");
  canvas->Add<Canvas>();
  // Half transparent, so that each layer must be blended with what lies under it.
  const TexturePtr veil = Texture::Create(Screen::Width(), Screen::Height(), Color::WHITE.WithAlpha(0.5f));
  for (int i = 0; i < YARDSTICK_LAYERS; ++i) {
    Node* layer = Node::Create("Layer", canvas);
    layer->Stretch();
    layer->Add<RawImage>()->SetTexture(veil);
  }
  // What the layers cost to draw, not to copy from a picture of them.
  Display::KeepStillParts(false);
  const double drawMs = Median(Measure(driver, FRAMES, [&] { driver.Step(); }).drawMs);
  Display::KeepStillParts(true);
  return drawMs;
}

/// `addHalf`, if given, fills the scene with half of its objects each time it is called.
void MeasureScene(Driver& driver, const std::string& title, const std::function<void()>& act,
                  const std::function<void()>& addHalf = {}) {
  std::optional<double> halfLogicMs;
  if (addHalf) {
    // Shows how logic grows with the number of objects. If half of them take 2 ms, the goal for
    // all is 4 ms; a cost that grows with the square would come to 8 ms.
    addHalf();
    halfLogicMs = Median(Measure(driver, FRAMES, act).logicMs);
    addHalf();
  }
  const Costs costs = Measure(driver, FRAMES, act);

  PrintHeading(title + " at 1920x1080");
  PrintRow("logic, 99th percentile", Percentile(costs.logicMs, 0.99), 1, "ms");
  if (halfLogicMs)
    PrintRow("logic, median, against twice that of half as many", Median(costs.logicMs), 2 * *halfLogicMs, "ms");
  PrintRow("draw calls", costs.drawCalls, 40, "");
  // Read before the yardstick makes a screen-sized texture of its own.
  PrintRow("textures", Megabytes(Texture::TotalBytes()), 96, "MB");
  PrintRow("drawing, median, against four full-screen layers", Median(costs.drawMs), MeasureYardstick(driver), "ms");
}

}  // namespace

void MeasureToppings() {
  Testing::Play play(FULL_HD);
  play.BootTo("Home");
  Testing::Cook cook(play);
  cook.EnterKitchen(CharacterKind::Halloween);
  cook.CookUpTo(Testing::Cook::Step::Vegetables);
  cook.HoldTopping(0, {0, 0});
  const auto wave = [&] {
    for (float x : {0.4f, 0.6f}) play.MoveTo(Screen::Size() * Vec2(x, 0.6f), 30);
  };
  // The held topping is let go before 30 more are placed, then one is taken up again, so that the
  // wave drags something in both measurements.
  MeasureScene(play, "Dragging over 60 toppings", wave, [&] {
    play.Up();
    cook.PlaceToppings(30);
    cook.HoldTopping(0, {0, 0});
  });
}

void MeasureRoom() {
  Testing::Play play(FULL_HD);
  play.BootTo("Home");
  Testing::Decorator decorator(play);
  int count = 0;
  const auto wave = [&] {
    for (float x : {0.3f, 0.7f}) play.MoveTo(Screen::Size() * Vec2(x, 0.4f), 30);
  };
  double enteringMs = 0;
  MeasureScene(play, "Dragging an item through a room of 200", wave, [&] {
    play.Up();
    play.Load("Home");
    // Home is drawn first, as a child sees it, so that the entry's frames hold its change and not the first drawing
    // of the game.
    for (int frame = 0; frame < 2; ++frame) play.RunFrame(true);
    // Takes the total, not the increase: 100 on the first call and 200 on the second.
    Testing::Decorator::StoreFurnishedRoom(count += 100);
    // Asking for one frame makes a single entry enough, and all the frames it ran are kept. This
    // use of the hook does not clash with MeasureScene's, which calls this function only between
    // its own measurements.
    const Costs entering = Measure(play, 1, [&] { decorator.Enter(); });
    for (size_t i = 0; i < entering.logicMs.size(); ++i)
      enteringMs = std::max(enteringMs, entering.logicMs[i] + entering.drawMs[i]);
    decorator.HoldFromBar(Testing::Decorator::TABLE, {0, -2});
  });
  PrintRow("longest frame on entering", enteringMs, 50, "ms");
}

void MeasureLibrary() {
  // Declared before the play, so that it is destroyed after it.
  const Testing::CloudService service;
  Testing::CloudPlay play(FULL_HD);
  play.Settle();
  play.Wait(1);
  play.Tap("MoreGamesButton");
  play.Settle();
  play.Wait(1);
  if (!Scenes::Find("Library")) throw std::runtime_error("The library did not open");
  const auto scroll = [&] {
    // Three drags one way and three back, each between 0.15 and 0.85 of the height, so that the
    // list can be scrolled over and over.
    for (float way : {1, 1, 1, -1, -1, -1}) {
      play.Drag(Screen::Size() * Vec2(0.5f, 0.5f - way * 0.35f), Screen::Size() * Vec2(0.5f, 0.5f + way * 0.35f), 40);
    }
  };
  // One pass beforehand keeps what only the first scrolling costs out of the samples.
  scroll();
  play.Settle();
  MeasureScene(play, "Scrolling the library", scroll);
}

}  // namespace Bench
