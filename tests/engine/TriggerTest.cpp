/*
 * Moves, resizes and switches colliders on a stage and checks which trigger events a component
 * hears, then tests shapes, ray hits and sprite outlines directly. ContactLog turns events into
 * text such as "+b-b", and Heard runs a few frames before taking that text, because contacts are
 * found while the stage steps. Each Box is 10 by 10 around its position, which the expected
 * contacts rest on.
 */
#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/physics/SpriteTracing.h"
#include "engine/render/Renderers.h"
#include "tests/support/Stage.h"

namespace Engine {
namespace {

class ContactLog final : public Component {
 public:
  void OnTriggerBegin(Collider2D& other) override {
    // The event is written down before the handler runs, so whatever the handler causes comes
    // after it in the text.
    _text += "+" + other.Tag();
    if (onBegin) onBegin();
  }
  void OnTriggerStay(Collider2D&) override { ++stays; }
  void OnTriggerEnd(Collider2D& other) override { _text += "-" + other.Tag(); }

  // Taking empties the log, so each check sees only the events since the last one.
  std::string Take() { return std::exchange(_text, ""); }

  std::function<void()> onBegin;
  int stays = 0;

 private:
  std::string _text;
};

class TriggerTest : public testing::Test {
 protected:
  Node* Box(const std::string& tag, Vec2 position, Node* parent = nullptr) {
    Node* node = _stage.Make(R"({"size": [10, 10], "components": {"BoxCollider2D": {}}})", parent);
    node->SetTag(tag);
    node->SetPosition(position);
    return node;
  }

  std::string Heard(ContactLog* log) {
    // Three frames leave room for at least one fixed step, in which contacts are updated.
    _stage.Step(3);
    return log->Take();
  }

  Testing::Stage _stage;
};

TEST_F(TriggerTest, EveryWayOfMeetingAndPartingIsReportedOnce) {
  auto* log = Box("a", {0, 0})->Add<ContactLog>();
  Node* other = Box("b", {30, 0});
  auto* box = other->Get<BoxCollider2D>();
  EXPECT_EQ(Heard(log), "");

  // Each step builds on the state left by the ones before, so their order matters. Box b starts at
  // x 25 to 35, away from a at -5 to 5; a width of 60 brings it to 0 to 60, and the turn makes it
  // tall and narrow again. Because of that turn, the later offset of 40 in y moves it 40 to the
  // left. Scale 0 leaves no area to touch, while a mirrored box counts as usual. Destroying a
  // touching node still reports the end, with its tag readable.
  const std::pair<std::function<void()>, const char*> steps[] = {{[&] { box->SetSize({60, 10}); }, "+b"},
                                                                 {[&] { other->SetLocalRotation(90); }, "-b"},
                                                                 {[&] { other->SetPosition({0, 30}); }, "+b"},
                                                                 {[&] { other->SetPosition({1, 29}); }, ""},
                                                                 {[&] { box->SetEnabled(false); }, "-b"},
                                                                 {[&] { box->SetEnabled(true); }, "+b"},
                                                                 {[&] { other->SetLocalScale(0); }, "-b"},
                                                                 {[&] { other->SetLocalScale({-1, 1}); }, "+b"},
                                                                 {[&] { box->SetOffset({0, 40}); }, "-b"},
                                                                 {[&] { box->SetSize(Vec2(INFINITY)); }, "+b"},
                                                                 {[&] { other->Destroy(); }, "-b"}};
  for (const auto& step : steps) {
    step.first();
    EXPECT_EQ(Heard(log), step.second) << "step " << &step - steps;
  }
}

TEST_F(TriggerTest, AContactStaysOnceInEachFixedStep) {
  auto* log = Box("a", {0, 0})->Add<ContactLog>();
  Box("b", {0, 0});
  _stage.Wait(1);
  // About fifty fixed steps fit in a second, and the first brings the begin event instead of a
  // stay.
  EXPECT_NEAR(log->stays, 49, 1);
}

TEST_F(TriggerTest, AHandlerMayDisableItsOwnCollider) {
  Node* first = Box("b", {0, 0});
  Node* second = Box("c", {12, 0});
  Node* node = Box("a", {6, 0});
  auto* log = node->Add<ContactLog>();
  // The node spans 1 to 11 and overlaps both b and c. Disabling it at the first contact must end
  // that one and keep the second from being reported.
  log->onBegin = [node] { node->Get<Collider2D>()->SetEnabled(false); };
  EXPECT_EQ(Heard(log), "+b-b");
  EXPECT_FALSE(first->Get<Collider2D>()->IsTouching(*node->Get<Collider2D>()));
  EXPECT_FALSE(second->Get<Collider2D>()->IsTouching(*node->Get<Collider2D>()));
}

TEST_F(TriggerTest, ABodyHearsItsPartsThroughTheLayerRules) {
  Node* body = _stage.Make(R"({"components": {"TriggerBody": {}}})");
  auto* log = body->Add<ContactLog>();
  Box("part", {0, 0}, body);
  // The two parts overlap each other, but parts of one body are not reported to it. This one spans
  // 3 to 13 and reaches the zone at 11 to 21.
  Node* part = Box("part", {8, 0}, body);
  // The zone meets only the named layer, so the overlap stays silent until the part moves to
  // "Visitor".
  Physics2D::LimitLayer("Zone", {"Visitor"});
  Box("zone", {16, 0})->SetLayer("Zone");
  EXPECT_EQ(Heard(log), "");
  part->SetLayer("Visitor");
  EXPECT_EQ(Heard(log), "+zone");
}

TEST_F(TriggerTest, RoundShapesMissTheCornersOfTheirBoxes) {
  const auto* capsule = _stage.Make(R"({"components": {"CapsuleCollider2D": {"size": [40, 20]}}})")->Get<Collider2D>();
  const auto* circle =
      _stage.Make(R"({"position": [27, 17], "components": {"CircleCollider2D": {"radius": 10}}})")->Get<Collider2D>();
  EXPECT_TRUE(capsule->Contains({19, 0}) && capsule->Contains({-10, 9}));
  // The capsule's right cap has its centre at (10, 0) and radius 10. The circle is 24.0 away, more
  // than the 20 of both radii, although it cuts the corner of the capsule's box. At (23, 13) the
  // distance is 18.4 and they overlap.
  EXPECT_FALSE(capsule->WorldOutline().Overlaps(circle->WorldOutline()));
  circle->GetNode().SetPosition({23, 13});
  EXPECT_TRUE(capsule->WorldOutline().Overlaps(circle->WorldOutline()));
}

TEST_F(TriggerTest, FingersHitASpriteOnlyWhereItIsVisible) {
  // Two units square: a ring with a hole in the lower half, and a thin post at the upper left.
  const TexturePtr texture = Texture::Create(200, 200);
  const auto fill = [&](int x, int y, int width, int height, Color color) {
    texture->SetBlock(x, y, width, height, std::vector<Color>(width * height, color));
  };
  fill(0, 0, 200, 100, Color::WHITE);
  fill(80, 30, 40, 40, Color::CLEAR);
  fill(0, 100, 20, 100, Color::WHITE);
  Node* node = _stage.Make("{}");
  node->Add<SpriteRenderer>()->SetSprite(Sprite::Create(texture));
  // The sprite is set first because the collider's paths are traced from it. The hole adds no path
  // of its own.
  EXPECT_EQ(node->Add<PolygonCollider2D>()->Paths().size(), 1u);

  _stage.Make(R"({"components": {"Camera": {"orthographicSize": 3}, "Physics2DRaycaster": {}}})");
  // An orthographic size of 3 shows 6 units over 600 pixels, so one unit is 100 pixels from the
  // centre.
  const auto hits = [](Vec2 world) { return RaycastAll(Vec2(400, 300) + world * 100.f).size(); };
  // This is texture pixel (100, 50), inside the hole, which still counts as a hit since only the
  // outer outline is kept.
  EXPECT_EQ(hits({0, -0.5f}), 1u);
  EXPECT_EQ(hits({-0.9f, 0.8f}), 1u);
  // Pixel (40, 120) lies right of the post: within the sprite's rectangle but outside its outline.
  EXPECT_EQ(hits({-0.6f, 0.2f}), 0u);
}

TEST(SpriteTracing, OutlinesTracedAheadBelongToTheirOwnSprites) {
  const Testing::Stage stage;
  std::vector<SpritePtr> sprites;
  for (const char* name : {"ceiling_fan", "ceiling_lamp", "christmas_tree", "christmas_cocoa", "pizza_sauce_pot"})
    sprites.push_back(Sprite::Load(std::string("BackgroundMaker/Items/") + name));
  // Several sprites are traced in one go, and an outline stored under the wrong sprite would
  // differ from that sprite's fresh trace below.
  TraceAhead(sprites);
  for (const SpritePtr& sprite : sprites) {
    // A sprite of no path is traced from its pixels, with nothing kept.
    const SpritePtr copy = Sprite::Create(Texture::Create(sprite->ReadPixels()));
    EXPECT_EQ(TraceSprite(*sprite), TraceSprite(*copy)) << sprite->path;
  }
}

}  // namespace
}  // namespace Engine
