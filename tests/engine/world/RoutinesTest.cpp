/*
 * Pins down when routines resume, stop and clean up. The routines record frame numbers or words in
 * the fixture, and their scope guards add a "~" word when a coroutine's frame is destroyed, so the
 * trace shows both how far the code came and in which order it unwound. A routine runs up to its
 * first wait inside `StartRoutine`, and later parts run as `Step` advances frames.
 */
#include "engine/core/ScopeGuard.h"
#include "engine/core/Time.h"
#include "tests/engine/world/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

class RoutinesTest : public WorldTest {
 protected:
  Routine Waits() {
    for (Engine::Wait wait :
         {Seconds(0), Seconds(0.5), EndOfFrame(), Until([] { return true; }), Until([this] { return isOpen; })}) {
      // Noted before each wait, so an entry tells when the previous wait ended: `Seconds(0)` costs
      // one frame, 0.5 seconds 30, and the next two none.
      frames.push_back(Time::Frame());
      co_await wait;
    }
    frames.push_back(Time::Frame());
  }

  // `act` is taken by value because the coroutine outlives the call that made it; a reference
  // could dangle after the first wait.
  Routine Inner(std::function<void()> act) {
    const ScopeGuard guard([this] { trace += "~inner "; });
    // Puts `act` in a later frame, when `StartRoutine` has returned and the test's `handle` is
    // set.
    co_await NextFrame();
    act();
    trace += "acted ";
    co_await NextFrame();
    trace += "inner ";
  }

  Routine Outer(std::function<void()> act) {
    const ScopeGuard guard([this] { trace += "~outer "; });
    co_await Inner(act);
    trace += "outer ";
  }

  bool isOpen = false;
  std::vector<int64_t> frames;
  std::string trace;
};

TEST_F(RoutinesTest, EachWaitEndsInItsFrame) {
  const RoutineHandle handle = MakeProbe("host").StartRoutine(Waits());
  EXPECT_EQ(frames.size(), 1u);
  Step(40);
  isOpen = true;
  Step();
  EXPECT_THAT(frames, testing::ElementsAre(0, 1, 31, 31, 31, 41));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutinesTest, ARoutineThatEndsItselfGoesNoFurtherThanItsNextWait) {
  Probe* host = nullptr;
  RoutineHandle handle;
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] {}, "acted inner ~inner outer ~outer "},
      {[&] { host->SetEnabled(false); }, "acted inner ~inner outer ~outer "},
      {[&] { handle.Stop(), handle.Stop(); }, "acted ~inner ~outer "},
      {[&] { host->GetNode().Destroy(); }, "acted ~inner ~outer "},
      {[&] { host->GetNode().SetActive(false), host->GetNode().SetActive(true); }, "acted ~inner ~outer "},
      {[] { throw std::runtime_error("dropped"); }, "~inner ~outer "},
  };
  // Stopping from within lets the code run on to its next wait, hence "acted" without "inner".
  // Disabling the component stops nothing, but deactivating its node does, even if it is active
  // again at once. An exception passes through both routines and is logged once.
  for (const auto& [act, expected] : cases) {
    host = &MakeProbe("host");
    handle = host->StartRoutine(Outer(act));
    Step(3);
    EXPECT_EQ(std::exchange(trace, ""), expected);
    EXPECT_EQ(Routines::Count(), 0u);
  }
  EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("dropped")));
}

TEST_F(RoutinesTest, StoppingFromOutsideUnwindsAtOnceAndAnInactiveHostStartsNothing) {
  Probe& host = MakeProbe("host");
  host.StartRoutine(Outer([] {})).Stop();
  EXPECT_EQ(std::exchange(trace, ""), "~inner ~outer ");

  host.GetNode().SetActive(false);
  EXPECT_FALSE(host.StartRoutine(Outer([] {})).IsRunning());
  // The body never began, so not even its guards were made.
  EXPECT_EQ(trace, "");
}

TEST_F(RoutinesTest, ALongStallIsNotReplayed) {
  GetRuntime().RunFrame(30);
  EXPECT_LT(Time::Now(), 0.5);
  EXPECT_EQ(Time::Real(), 30);
}

}  // namespace
}  // namespace Testing
