/*
 * Runs particle systems and a trail on a stage, then checks particle counts, bounds and the colour
 * of single screen pixels. The screen's centre is (400, 300) with y upwards. Settings are read at
 * the first step, so a test may still change them after making the node.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TrailRenderer.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/Stage.h"

namespace Engine {
namespace {

constexpr Color RED{1, 0, 0, 1};

TEST(ParticleSystem, ABurstTakesLateSettingsFallsAndDies) {
  Testing::Stage stage;
  auto* system = stage
                     .MakeOnCanvas(R"({"scale": 10, "rotation": 90, "components": {"ParticleSystem":
      {"burst": 50, "size": 4, "gravity": 40, "lifetime": 1.5, "startColor": "#FF0000"}}})")
                     ->Get<ParticleSystem>();
  system->radius = 5;
  stage.Step();
  EXPECT_EQ(system->ParticleCount(), 50);
  // Radius 5 and size 4 span at most 14 units, or 140 at scale 10; scattered particles fall a
  // little short of that.
  EXPECT_NEAR(system->WorldBounds().Width(), 130, 15);
  stage.Wait(1);
  // Gravity 40 gives a fall of 20 units in one second, 200 pixels at scale 10, from y 300 to 100.
  // The node's turn of 90 degrees must not turn the fall.
  EXPECT_EQ(stage.ColorAt({400, 100}), RED);
  EXPECT_NE(stage.ColorAt({400, 300}), RED);
  stage.Wait(0.6);
  EXPECT_EQ(system->ParticleCount(), 0);
}

TEST(ParticleSystem, StoppingLetsTheParticlesInTheAirLiveOn) {
  Testing::Stage stage;
  auto* system = stage
                     .MakeOnCanvas(R"({"components": {"ParticleSystem":
      {"rate": 10, "loop": true, "lifetime": 2, "prewarm": 3}}})")
                     ->Get<ParticleSystem>();
  stage.Step();
  // Ten a second living 2 s settle at 20, and a prewarm of 3 s is long enough to get there. One
  // second after Stop, half of them are left.
  EXPECT_NEAR(system->ParticleCount(), 20, 1);
  system->Stop();
  stage.Wait(1);
  EXPECT_NEAR(system->ParticleCount(), 10, 1);
}

TEST(ParticleSystem, AnEnabledColliderPopsWhatItTouches) {
  Testing::Stage stage;
  // The balloon reaches 50 from the centre and the pin begins at 45, so they overlap from the
  // start and only the disabled collider prevents a pop.
  Node* node = stage.MakeOnCanvas(R"({"components": {"ParticleSystem":
      {"burst": 1, "size": 100, "startColor": "#FF0000", "popsOn": ["Pin"], "popsInto": "Shreds"}}, "children": [
      {"name": "Pin", "position": [55, 0], "components": {"CircleCollider2D": {"radius": 10, "enabled": false}}},
      {"name": "Shreds", "position": [0, 200], "components": {"ParticleSystem": {"burst": 5, "playOnEnable": false}}}]})");
  auto* balloons = node->Get<ParticleSystem>();
  int pops = 0;
  balloons->OnParticleCollision.Subscribe(balloons, [&] { ++pops; });
  stage.Step(3);
  EXPECT_EQ(pops, 0);
  node->Find("Pin")->Get<Collider2D>()->SetEnabled(true);
  stage.Step(3);
  EXPECT_EQ(pops, 1);
  // The shreds' node sits 200 higher, so red here means they appear where the balloon was. At 30
  // to the right the balloon would still have covered the pixel.
  EXPECT_EQ(stage.ColorAt({400, 300}), RED);
  EXPECT_NE(stage.ColorAt({430, 300}), RED);
}

TEST(TrailRenderer, CoversTheWayWithRoundCornersAndFadesWithTime) {
  Testing::Stage stage;
  stage.Make(R"({"components": {"Camera": {"orthographicSize": 3}}})");
  Node* node = stage.Make(R"({"components": {"TrailRenderer": {"width": 1, "time": 1, "color": "#FF0000"}}})");
  for (const Vec2 point : {Vec2(0, 0), Vec2(2, 0), Vec2(2, 2)}) {
    node->SetPosition(point);
    stage.Step();
  }
  // One unit is 100 pixels and the trail reaches 0.5 to each side. The points lie behind the
  // start, beside the first leg, in the outer corner at distance 0.42, and beyond the end.
  for (const Vec2 point : {Vec2(360, 300), Vec2(500, 340), Vec2(630, 270), Vec2(600, 540)})
    EXPECT_EQ(stage.ColorAt(point), RED);
  // The second point is 0.64 from the corner: a square corner would cover it, a round one does
  // not.
  for (const Vec2 point : {Vec2(500, 400), Vec2(645, 255)}) EXPECT_NE(stage.ColorAt(point), RED);
  stage.Wait(1.1);
  EXPECT_NE(stage.ColorAt({500, 300}), RED);
}

}  // namespace
}  // namespace Engine
