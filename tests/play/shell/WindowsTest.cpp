/*
 * Drives the window manager through taps, back presses and waits in a booted game: the parental
 * gate, messages, the click blocker, toasts and the closing of windows. The gate's two callbacks
 * append to one string, so a test sees both which of them ran and how often. Waits matter
 * throughout, because closing takes time and several tests act in the middle of it.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Time.h"
#include "shell/windows/OrvikNotification.h"
#include "shell/windows/ParentalGateDate.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/Play.h"

namespace OrvikCore {
namespace {

class Windows : public testing::Test, public Testing::Play {
 protected:
  Windows() { BootTo("Home"); }

  static WindowManager& Manager() { return *WindowManager::instance; }
  static bool IsGateShowing() { return Manager().ParentalControlTransform()->IsActive(); }
  static int ThisYear() {
    // The clock already gives local time, so it is split with gmtime; localtime would apply the
    // time zone a second time.
    const std::time_t now = Engine::Time::LocalMilliseconds() / 1000;
    return std::gmtime(&now)->tm_year + 1900;
  }

  void OpenGate(const std::string& name) {
    Manager().OpenPerentalControlWithAction([=, this] { answers += name + " passed;"; },
                                            [=, this] { answers += name + " closed;"; });
    Step();
  }
  void Enter(int number) {
    for (const char digit : std::to_string(number)) Tap(std::string("Keypad/Key") + digit);
  }

  std::string answers;
};

TEST_F(Windows, TheGateLetsOnlyAnAdultThrough) {
  OpenGate("a");
  const Engine::Node* panel = Find("Keypad")->Parent();
  const Engine::Rect restingPlace = panel->WorldRect();
  // Ages are a plain difference of years. 18 and 120 are refused while 19 passes below, so the
  // lower bound itself is not enough. A refused year also empties the slots, ready for another
  // try.
  for (const int age : {5, 18, 120}) {
    Enter(ThisYear() - age);
    Wait(0.6);
    EXPECT_TRUE(IsGateShowing()) << age;
    EXPECT_EQ(Find("Slot0/Digit")->Get<Engine::Text>()->GetText(), "");
  }
  EXPECT_NEAR(Engine::Distance(panel->WorldRect().min, restingPlace.min), 0, 0.01);
  EXPECT_EQ(answers, "");

  // Undo must do nothing harmful while no digit is entered, and must then take away the stray 7,
  // or the year after it would be misread.
  Tap("Keypad/Undo");
  Enter(7);
  Tap("Keypad/Undo");
  Enter(ThisYear() - 19);
  // Back pressed while the gate is closing after a pass must not add "a closed;" to the answer.
  Back();
  Wait(0.4);
  EXPECT_EQ(answers, "a passed;");
  EXPECT_FALSE(IsGateShowing());
}

TEST_F(Windows, AGateReopenedWhileClosingAsksAgain) {
  OpenGate("a");
  Enter(ThisYear() - 119);
  // No time passes after the last digit, so the gate is reopened before the answer to "a" is
  // given. That answer is dropped, and so is the one for "b" below; just the latest request is
  // answered.
  OpenGate("b");
  Wait(0.5);
  EXPECT_EQ(answers, "");

  Tap("Panel/Close");
  OpenGate("c");
  Wait(0.5);
  EXPECT_EQ(answers, "");
  Enter(ThisYear() - 40);
  Wait(0.4);
  EXPECT_EQ(answers, "c passed;");
}

TEST_F(Windows, AnActionBehindTheGateCanOpenItAgain) {
  // The action runs as part of the first closing, so the end of that closing must not hide the
  // gate that the action has just opened.
  Manager().OpenPerentalControlWithAction(
      [this] { Manager().OpenPerentalControlWithAction({}, [this] { answers = "inner closed"; }); });
  Step();
  Enter(ThisYear() - 40);
  Wait(0.4);
  ASSERT_TRUE(IsGateShowing());
  Back();
  Wait(0.4);
  EXPECT_EQ(answers, "inner closed");
}

TEST_F(Windows, OneMessageShowsAtATimeAndTheBlockerCoversIt) {
  Manager().ShowErrorMessage("first");
  Manager().ShowSuccessMessage("second");
  EXPECT_EQ(CountLogged("messageWindow is null!"), 1);
  EXPECT_EQ(Find("Message/Panel/Text")->Get<Engine::Text>()->GetText(), "first");
  EXPECT_FALSE(Manager().OpenWindow("Nothing"));
  EXPECT_EQ(CountLogged("Window is null for path[OrvikCore/Windows/Nothing]"), 1);

  Manager().ShowClickBlocker();
  // Showing the blocker is not counted: after two calls a single hide lets the OK button through
  // again.
  Manager().ShowClickBlocker();
  Tap("Panel/OK");
  EXPECT_TRUE(Manager().AreThereAnyVisibleWindows());
  Manager().HideClickBlocker();
  Tap("Panel/OK");
  EXPECT_FALSE(Manager().AreThereAnyVisibleWindows());
}

TEST_F(Windows, TheBackKeyPeelsOffOneLayerAtATime) {
  Load("Select");
  bool isHooked = true;
  // While this hook returns true it uses up the back press. It captures the flag by reference, so
  // the test can release the key later without subscribing again.
  WindowManager::OnBackButtonAction.Subscribe(&Manager(), [&] { return isHooked; });
  OpenGate("a");
  Manager().ShowErrorMessage("under the gate");
  Manager().OpenNotification("on top");
  const auto back = [this] {
    Back();
    Wait(0.7);
  };

  // The order from the top is toast, gate, message, hook, and last the scene itself. Each press
  // may remove one layer, and the scene changes only once the hook lets go and the key is enabled.
  back();
  EXPECT_FALSE(Find<OrvikNotification>());
  EXPECT_TRUE(IsGateShowing());
  back();
  EXPECT_EQ(answers, "a closed;");
  EXPECT_TRUE(Manager().AreThereAnyVisibleWindows());
  back();
  EXPECT_FALSE(Manager().GetActiveWindow());
  back();
  isHooked = false;
  Manager().IsBackButtonEnable = false;
  back();
  EXPECT_EQ(Engine::Scenes::Active().Name(), "Select");

  Manager().IsBackButtonEnable = true;
  back();
  EXPECT_EQ(Engine::Scenes::Active().Name(), "Home");
}

TEST_F(Windows, TheBackKeyClosesAWindowOnlyOnce) {
  int closings = 0;
  Window::OnWindowCloseEvent.Subscribe(&Manager(), [&](Window&) { ++closings; });
  // As a window with a closing animation does, until that has ended.
  Manager().OpenWindow("Message")->Window::CloseWindow();
  Back();
  Back();
  EXPECT_EQ(closings, 1);
}

TEST_F(Windows, AWindowAskedTwiceToCloseClosesOnce) {
  int closings = 0;
  Window::OnWindowCloseEvent.Subscribe(&Manager(), [&](Window&) { ++closings; });
  Window* message = Manager().OpenWindow("Message");
  message->CloseWindow();
  // The pointer is used again after the first call, so the window has to outlive that call and
  // ignore the second.
  message->CloseWindow();
  EXPECT_EQ(closings, 1);
}

TEST_F(Windows, ASecondToastStartsItsTimeAgain) {
  Manager().OpenNotification("one");
  Wait(3.2);
  Manager().OpenNotification("two");
  // This is 6.1 seconds after the first toast and 2.9 after the second. The full scale shows that
  // the toast has not begun to shrink; at 3.6 seconds after the second it is gone.
  Wait(2.9);
  const auto* toast = Find<OrvikNotification>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->massage->GetText(), "two");
  EXPECT_EQ(toast->window->LocalScale().x, 1);
  Wait(0.7);
  EXPECT_FALSE(Find<OrvikNotification>());
}

}  // namespace
}  // namespace OrvikCore
