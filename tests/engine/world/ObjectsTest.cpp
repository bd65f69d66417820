/*
 * Checks how nodes and components live and die, and how references, events and transforms hold up
 * around that. The tests build nodes, often from JSON, advance frames with `Step` and, where the
 * order of steps matters, compare what `Probe` wrote in its shared journal. `Take` empties that
 * journal, so an expectation covers only the entries since the previous one. Destroying is a
 * request first: the node is doomed at once but goes during a later `Step`, and several tests act
 * inside that gap.
 */
#include "engine/render/Canvas.h"
#include "tests/engine/world/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;
using Objects = WorldTest;

TEST_F(Objects, StepsComeInTheirOrderAndNeverOnAnInactiveNode) {
  const std::string all = "create enable first step late disable destroy";
  Node* parent = Make(R"({"active": false})");
  MakeProbe("b", all, parent);
  Node& a = MakeProbe("a", all).GetNode();
  EXPECT_EQ(Probe::Take(), "a create, a enable");

  parent->SetActive(true);
  Step();
  EXPECT_EQ(Probe::Take(), "b create, b enable, a first, b first, a step, b step, a late, b late");

  parent->SetActive(false);
  a.Destroy();
  a.Destroy();
  // The first frame still gives `a` its step and late before it goes; the second `Destroy` and the
  // second frame add no entries.
  Step(2);
  EXPECT_EQ(Probe::Take(), "b disable, a step, a late, a disable, a destroy");
}

TEST_F(Objects, ANodeMovedOutOfADoomedParentSurvives) {
  const Ref<Node> parent = Node::Create("parent"), rescued = Node::Create("rescued", parent);
  const Ref<Node> left = Node::Create("left", parent), late = Node::Create("late");
  parent->Destroy();
  rescued->SetParent(nullptr);
  // Who is a child when the doom is carried out decides: `rescued` has left and lives, while
  // `late` joined after the call and goes too.
  late->SetParent(parent);
  EXPECT_TRUE(left && left->IsDoomed());
  Step();
  EXPECT_TRUE(rescued);
  EXPECT_FALSE(parent || left || late);
  EXPECT_THROW(left->Name(), std::logic_error);
}

TEST_F(Objects, DestructionCanWaitOrTakeOneComponent) {
  const Ref<Probe> probe = &MakeProbe("a", "destroy");
  const Ref<Node> node = &probe->GetNode();
  node->Destroy(0.5f);
  probe->Remove();
  probe->Remove();
  // Half a second is 30 frames of 1/60, so the node outlasts these 29 and goes in the next one.
  Step(29);
  EXPECT_EQ(Probe::Take(), "a destroy");
  EXPECT_TRUE(node && !probe);
  Step();
  EXPECT_FALSE(node);
}

TEST_F(Objects, AnExceptionEndsOnlyItsOwnStep) {
  MakeProbe("a", "late").on["step"] = [] { throw std::runtime_error("burnt"); };
  MakeProbe("b", "step");
  Step();
  EXPECT_EQ(Probe::Take(), "b step, a late");
  EXPECT_EQ(CountLogged("burnt"), 1);
}

TEST_F(Objects, ACopyPointsAtItsOwnPartsAndAtTheSameOutsiders) {
  Probe& outsider = MakeProbe("outsider");
  Node* original = Make(R"({"position": [3, 4], "components": {"Probe": {"friend": "b", "others": ["b"]}},
                            "children": [{"name": "b", "active": false, "components": {"Probe": {}}}]})");
  original->Get<Probe>()->others.emplace_back(&outsider);

  // The copy hangs under its own original, so its local (3, 4) lands at (6, 8), and it must not
  // contain itself.
  Node* copy = original->Clone(original);
  ASSERT_EQ(copy->ChildCount(), 1);
  EXPECT_THAT(copy->Position(), IsNear(6, 8));
  EXPECT_FALSE(copy->Child(0)->IsActiveSelf());
  EXPECT_EQ(copy->Get<Probe>()->friendNode, copy->Child(0));
  EXPECT_THAT(copy->Get<Probe>()->others, testing::ElementsAre(copy->Child(0)->Get<Probe>(), &outsider));
}

TEST_F(Objects, ListenersMayDieOrJoinDuringTheirEvent) {
  Event<int> event;
  std::string heard;
  const Object first, late;
  auto second = std::make_unique<Object>();
  event.Subscribe(&first, [&](int) {
    heard += "1";
    // The old `second` dies with the condition, before this subscription. The three calls give
    // "13", "13L" and "L": a listener that joins during a call is first heard in the next.
    if (std::exchange(second, nullptr)) event.Subscribe(&late, [&](int) { heard += "L"; });
    throw std::runtime_error("spilt");
  });
  event.Subscribe(second.get(), [&](int) { heard += "2"; });
  event.Subscribe(&first, [&](int) { heard += "3"; });
  event(0);
  event(0);
  event.Unsubscribe(&first);
  event(0);
  EXPECT_EQ(heard, "1313LL");
}

TEST_F(Objects, ReparentingKeepsTheWorldTransformAndTemplatesTheLocalOne) {
  Node* parent = Make(R"({"position": [100, 0], "rotation": 90, "scale": 2})");
  Node* made = Make(R"({"position": [10, 0]})", parent);
  // The local 10 is doubled to 20 and turned by 90 degrees to point up from (100, 0).
  EXPECT_THAT(made->Position(), IsNear(100, 20));

  made->SetParent(Make(R"({"position": [5, 5], "rotation": 30, "scale": 4})"));
  EXPECT_THAT(made->Position(), IsNear(100, 20));
  EXPECT_THAT(made->WorldScale(), IsNear(2, 2));
  EXPECT_NEAR(made->Rotation(), 90, 0.01);
  EXPECT_THROW(made->Parent()->SetParent(made), std::logic_error);
}

TEST_F(Objects, RectanglesFollowTheirAnchorsUnderAScaledCanvas) {
  Node* canvas =
      Make(R"({"components": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [200, 600]}}, "children": [
      {"stretch": [10, 20, 30, 40], "children": [{"anchor": [1, 1], "pivot": [1, 1], "size": [50, 20]}]}]})");
  EXPECT_FLOAT_EQ(canvas->Get<Canvas>()->ScaleFactor(), 2);  // Between 4 and 1, logarithmically.
  // At factor 2 the 800x600 screen is 400x300 units: 400 - 10 - 30 = 360 and 300 - 20 - 40 = 240.
  EXPECT_THAT(canvas->Child(0)->Size(), IsNear(360, 240));
  EXPECT_THAT(canvas->Child(0)->Child(0)->WorldRect().min, IsNear(640, 480));

  // A match of 1 takes the height's factor alone, 600 / 600 = 1, so the corner is (800 - 30 - 50,
  // 600 - 40 - 20).
  canvas->Get<CanvasScaler>()->SetMatch(1);
  EXPECT_THAT(canvas->Child(0)->Child(0)->WorldRect().min, IsNear(720, 540));
}

}  // namespace
}  // namespace Testing
