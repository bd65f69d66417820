/*
 * Checks how a skeleton figure times its animation steps, idles, combines skins and copes with
 * missing data. The fixture builds a small skeleton with a two-second Idle and a one-second Wave,
 * and adds the Figure subclass to it. Callbacks from Note record the game time in a shared list,
 * which the tests compare with the expected schedule.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "shell/sound/SoundManager.h"
#include "shell/toolkit/skeleton/UISkeletonItemBase.h"
#include "tests/support/Media.h"
#include "tests/support/Stage.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class Figure final : public UISkeletonItemBase {
 public:
  void SetInitialAnimation() override { LoopAnimation("Idle"); }
  void SetRandomAnimation() override {
    ++surprises;
    PlayAnimations({{"Wave", [this] { SetIdle(); }}});
  }

  int surprises = 0;
};

class SkeletonFigure : public testing::Test, protected Testing::Stage {
 protected:
  SkeletonFigure() {
    figure = MakeOnCanvas(R"({"children": [{"components": {"Skeleton": {"data": {
        "bones": [{"name": "body"}], "slots": [{"name": "body"}, {"name": "hat", "bone": "body"}],
        "skins": {"plain": {"body": "OrvikCore/Art/window/dot"}, "party": {"hat": "OrvikCore/Art/window/tick"}},
        "animations": {"Idle": {"tracks": {"body:x": [[0, 0], [2, 9]]}},
                       "Wave": {"tracks": {"body:x": [[0, 0], [1, 9]]}, "events": [[0.2, "Hello"]]}}}}}}]})")
                 ->Add<Figure>();
  }

  std::function<void()> Note() {
    return [this] { times.push_back(Engine::Time::Now()); };
  }
  static auto At(double seconds) { return DoubleNear(seconds, 0.06); }

  Figure* figure;
  std::vector<double> times;
};

TEST_F(SkeletonFigure, ActionsComeAtCumulativeTimesEvenPastTheAnimationsEnd) {
  figure->Init(false, 0, "plain");
  // Delays within a step add up: 0.5, then 0.5 + 0.3 = 0.8. The first step completes when Wave
  // ends at 1. The second has its action at 1 + 1.2 = 2.2, past Wave's end, so it completes only
  // after that, and it alone logs the warning.
  figure->PlayAnimations({{"Wave", Note(), {{0.5f, Note()}, {0.3f, Note()}}}, {"Wave", Note(), {{1.2f, {}}}}});
  Wait(3);
  EXPECT_THAT(times, ElementsAre(At(0.5), At(0.8), At(1), At(2.25)));
  EXPECT_EQ(CountLogged("totalDurations > animationDuration for animation: Wave"), 1);

  figure->PlayAnimations({{"Wave", Note()}});
  // Starting a loop drops the running step, so its completion is not recorded and the count stays
  // at 4.
  figure->LoopAnimation("Idle");
  Wait(2);
  EXPECT_EQ(times.size(), 4);
}

TEST_F(SkeletonFigure, IdleTimerStartsASurpriseWhoseEventsAreHeard) {
  const Testing::TemporaryFolder folder;
  Engine::Files::Write(folder / "sounds/Sound/Hello.wav", Testing::MakeSound(0.1, "wav"));
  Engine::Resources::SetRoot(folder.Path());
  Make("{}")->Add<OrvikCore::SoundManager>();
  figure->Init(true, 2, "plain");
  // Two seconds of idling bring a Wave at 2, which returns to idle at 3, so the next is due at 5.
  // Its Hello event comes 0.2 s in, at about 2.2 and 5.2: one surprise by 4.9, two sounds by 5.5.
  Wait(4.9);
  EXPECT_EQ(figure->surprises, 1);
  Wait(0.6);
  EXPECT_EQ(CountSounds("Hello"), 2);
}

TEST_F(SkeletonFigure, SkinsCombineAndUnknownOnesChangeNothing) {
  figure->Init(false, 0, "plain");
  figure->AddSkin("party");
  figure->AddSkin("nonsense");
  EXPECT_EQ(figure->renderer->GetSkin().attachments.size(), 2);
  figure->RemoveSkin("plain");
  figure->RemoveSkin("nonsense");
  EXPECT_THAT(figure->renderer->GetSkin().attachments, ElementsAre(testing::Key("hat")));
}

TEST_F(SkeletonFigure, StepsCompleteWithoutTheirAnimationOrWithoutAnySkeleton) {
  auto* bare = Make("{}")->Add<Figure>();
  for (Figure* each : {figure, bare}) {
    each->Init(false, 0, "plain");
    each->PlayAnimations({{"Nonsense", Note()}});
    EXPECT_EQ(each->GetAnimationDuration("Nonsense"), 0);
  }
  Step(2);
  bare->GetNode().Destroy();
  Step();
  EXPECT_EQ(times.size(), 2);
  // Two figures, each asked twice about the unknown animation, account for four messages.
  EXPECT_EQ(CountLogged("Nonsense"), 4);
  EXPECT_EQ(CountLogged("Exception"), 0);
}

}  // namespace
