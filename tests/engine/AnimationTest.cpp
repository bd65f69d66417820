/*
 * Builds small scenes from JSON, advances them by steps or seconds, and compares the resulting
 * pose, events and pixels with values worked out by hand. Clips are tested first, then the
 * animator that switches between them and the skeleton that moves sprites on bones. Marks records
 * event calls, and it is registered before any scene that names it is made.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Image.h"
#include "engine/scene/Registry.h"
#include "tests/support/Stage.h"

namespace Engine {
namespace {

class Marks final : public Component {
 public:
  // Offers Mark under its name, which is how a clip's events find it.
  void Describe(Fields& fields) override { fields.Operation("Mark", this, &Marks::Mark); }
  void Mark(int number) { text += std::to_string(number); }

  std::string text;
};

class AnimationTest : public testing::Test {
 protected:
  AnimationTest() { Registry::Add<Marks>(); }

  // Makes a node with a child called Lid and puts the given JSON in as its only clip. Nothing
  // plays until the test asks for it.
  Animation* Animate(const std::string& clip) {
    Node* node = _stage.MakeOnCanvas(R"({"children": [{"name": "Lid", "components": {"Image": {}}}],
        "components": {"Marks": {}, "Animation": {"clips": {"clip": )" +
                                     clip + "}}}}");
    return node->Get<Animation>();
  }

  Testing::Stage _stage;
};

TEST_F(AnimationTest, AClipMovesPropertiesAndHoldsItsLastPose) {
  Animation* animation = Animate(R"({"ease": "Linear", "tracks": {
      "offset": [[0, [0, 0]], [1, [100, 0]]], "Lid:scale": [[0, 1], [1, [3, 5], "InQuad"]],
      "Lid:color": [[0, "#000000"], [1, "#FF0000"]], "Lid:Image.fillAmount": [[0, 1], [1, 0]],
      "Lid:active": [[0, true], [0.9, false]]}})");
  Node& node = animation->GetNode();
  Node* lid = node.Find("Lid");
  node.SetAnchoredPosition({10, 20});
  animation->Play();
  _stage.Step(30);
  // Thirty steps are half a second. The offset adds to the position set before: 10 + 50 = 60. The
  // scale eases in by the square, so y is 1 + 0.25 * 4 = 2.
  EXPECT_NEAR(node.AnchoredPosition().x, 60, 0.1);
  EXPECT_NEAR(lid->LocalScale().y, 2, 0.01);
  EXPECT_NEAR(lid->Get<Image>()->GetColor().r, 0.5, 0.01);
  EXPECT_NEAR(lid->Get<Image>()->FillAmount(), 0.5, 0.01);
  EXPECT_TRUE(lid->IsActive());

  // Seventy steps in all run past the end at one second, so the last keys must hold.
  _stage.Step(40);
  EXPECT_FALSE(animation->IsPlaying() || lid->IsActive());
  EXPECT_EQ(lid->LocalScale(), Vec2(3, 5));
}

TEST_F(AnimationTest, EventsComeOnceAndInTheOrderPassed) {
  // The last event makes the clip 1.5 seconds long. Starting at a third puts it on the event at
  // 0.5, which still counts, and 0.52 seconds later it is at 1.02, before the next. Looping for
  // 2.2 seconds passes 0, 0.5, 1.5, then 0 and 0.5 again. At speed 500 one step crosses everything
  // and must skip nothing, and at the turn of PingPong the event at 0 comes once.
  const struct {
    std::string wrap;
    float start, speed, seconds;
    const char* marks;
  } cases[] = {{"Once", 0, 1, 3, "012"},       {"Once", 0, 500, 1, "012"},    {"Once", 1.f / 3, 1, 0.52f, "1"},
               {"Once", 1, -1, 3, "210"},      {"Loop", 0, 1, 2.2f, "01201"}, {"Loop", 0.1f, 0, 1, ""},
               {"PingPong", 1, 1, 1.6f, "210"}};
  for (const auto& test : cases) {
    Animation* animation =
        Animate(R"({"events": [[0, "Mark", 0], [0.5, "Mark", 1], [1.5, "Mark", 2]], "wrap": ")" + test.wrap + "\"}");
    animation->State("clip").SetNormalizedTime(test.start);
    animation->State("clip").speed = test.speed;
    animation->Play();
    _stage.Wait(test.seconds);
    EXPECT_EQ(animation->GetNode().Get<Marks>()->text, test.marks) << "case " << &test - cases;
  }
}

TEST_F(AnimationTest, MistakesInAClipAreReportedWhenItIsMade) {
  // The clip is never played, so each wrong child, property and operation has to be found while
  // the component is built.
  Animate(R"({"tracks": {"Lod:x": [[0, 1]], "Lid:Image.fill": [[0, 1]]}, "events": [[0, "Merk"]]})");
  for (const char* name : {"Lod:x", "Image.fill", "Merk"}) EXPECT_EQ(_stage.CountLogged(name), 1) << name;
}

TEST_F(AnimationTest, AnAnimatorKeepsATriggerUntilAStateTakesIt) {
  Node* node = _stage.Make(R"({"components": {"Animator": {"controller": {
      "initial": "hidden", "parameters": {"Speed": 0, "Mirror": 0}, "on": {"Roll": "roll"}, "states": {
        "hidden": {"clip": {"tracks": {"scale": [[0, 0]]}}, "on": {"Show": "appear"}},
        "appear": {"clip": {"tracks": {"scale": [[0, 0], [1, 1]]}}, "speed": 2, "next": "shown"},
        "shown": {"on": {"Hide": "hidden"}},
        "roll": {"clip": {"wrap": "Loop", "ease": "Linear", "tracks": {"x": [[0, 0], [1, 100]]}},
                 "speedParameter": "Speed", "reverseParameter": "Mirror"}}}}}})");
  auto* animator = node->Get<Animator>();
  EXPECT_EQ(node->LocalScale(), Vec2(0)) << "posed before it is first drawn";
  // Nothing in the hidden state takes Hide, so it waits. Show leads to appear, which lasts half a
  // second at speed 2; shown follows and takes Hide at once, so after 0.6 seconds the animator is
  // hidden again.
  animator->SetTrigger("Hide");
  animator->SetTrigger("Show");
  _stage.Wait(0.4);
  EXPECT_EQ(animator->CurrentState(), "appear");
  _stage.Wait(0.2);
  EXPECT_EQ(animator->CurrentState(), "hidden");

  // Roll is listed outside the states, so it can be taken from whichever one is current.
  animator->SetTrigger("Roll");
  animator->SetFloat("Speed", 0.5f);
  animator->SetBool("Mirror", true);
  _stage.Step(30);
  // Half a second at speed 0.5 is a quarter of the clip; played in reverse from 100 that gives 75.
  EXPECT_NEAR(node->AnchoredPosition().x, 75, 0.1);
  node->SetActive(false);
  node->SetActive(true);
  // Switching the node off and on starts the controller over from its initial state.
  EXPECT_EQ(animator->CurrentState(), "hidden");
}

TEST_F(AnimationTest, ASkeletonDrawsItsSkinsOnItsMovingBones) {
  auto* skeleton = _stage
                       .MakeOnCanvas(R"({"components": {"Skeleton": {"data": {
      "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [100, 0]}],
      "slots": [{"name": "hand"}],
      "animations": {"Wave": {"tracks": {"arm:rotation": [[0, 0], [1, 90]], "hand:attachment": [[0, ""], [1, "open"]]},
                              "events": [[0, "Start"], [1, "End"]]}}}}}})")
                       ->Get<Skeleton>();
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  const auto square = [](Color color) { return Sprite::Create(Texture::Create(20, 20, color)); };
  Skin skin{"bare", {{"hand", square(red)}, {"hand:open", square(green)}}};
  skeleton->SetSkin(skin);
  // The hand lies 100 to the right of the arm, and an unset attachment falls back to the slot's
  // own name, here the red square.
  EXPECT_EQ(_stage.ColorAt({500, 300}), red);

  std::string events;
  skeleton->OnAnimationEvent.Subscribe(skeleton, [&](const auto&, const std::string& name) { events += name; });
  EXPECT_EQ(skeleton->SetAnimation(0, "Wave", false).duration, 1);
  _stage.Wait(2.5);
  // Without looping, the events come once although the wait is longer than the clip.
  EXPECT_EQ(events, "StartEnd");
  // Turned by 90 degrees, the arm carries the hand from its right to above it, and the attachment
  // "open" selects the entry "hand:open".
  EXPECT_EQ(_stage.ColorAt({400, 400}), green);
  // An added skin replaces entries of the same name. Setting it again changes the picture but
  // keeps the pose.
  skin.Add({"glove", {{"hand:open", square(blue)}}});
  skeleton->SetSkin(skin);
  EXPECT_EQ(_stage.ColorAt({400, 400}), blue);
}

}  // namespace
}  // namespace Engine
