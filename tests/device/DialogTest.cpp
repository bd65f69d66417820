/*
 * Shows alert dialogs on a stage and checks that their buttons answer and close them, and that
 * taps and the back key do not reach the game underneath. The callbacks add letters to one string,
 * which therefore records both who answered and in which order.
 */
#include <gtest/gtest.h>

#include "device/Components.h"
#include "device/desktop/DesktopDialogs.h"
#include "engine/ui/controls/Button.h"
#include "tests/support/Stage.h"

namespace Device {
namespace {

struct DialogTest : testing::Test {
  DialogTest() { RegisterComponents(); }

  void Show(bool cancelable = true) {
    dialogs.Show(
        {"Leave", "Really?", cancelable, {"Yes", [this] { answers += "y"; }}, {"No", [this] { answers += "n"; }}});
    stage.Wait(0.5);
  }
  bool IsShown() const { return stage.Find("AlertDialog") != nullptr; }

  Testing::Stage stage;
  DesktopDialogs dialogs;
  std::string answers;
};

TEST_F(DialogTest, EachButtonAnswersAndClosesIt) {
  for (const char* button : {"Negative", "Positive"}) {
    Show();
    stage.Tap(button);
    EXPECT_FALSE(IsShown());
  }
  EXPECT_EQ(answers, "ny");
  EXPECT_TRUE(stage.Errors().empty());
}

TEST_F(DialogTest, TakesTouchesAndTheBackKeyFromTheGame) {
  // This button fills the canvas, so a tap that slipped past the dialog would add to the answers.
  Engine::Node* game = stage.MakeOnCanvas(R"({"stretch": true, "components": {"Image": {}, "Button": {}}})");
  game->Get<Engine::Button>()->onClick.Subscribe(game, [this] { answers += "game"; });
  Show(/*cancelable=*/false);
  stage.Tap(Engine::Vec2(5));
  stage.Back();
  EXPECT_TRUE(IsShown());

  // Shown while the first dialog is still open. One back press later none is left, so the new
  // dialog must have replaced the old one.
  Show();
  Engine::Input::SendBack();
  stage.Step();
  // The dialog closes on the key and also uses it up, or the game would act on the same press.
  EXPECT_FALSE(Engine::Input::WasBackPressed());
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(answers, "");

  Engine::Input::SendBack();
  stage.Step();
  EXPECT_TRUE(Engine::Input::WasBackPressed());
}

}  // namespace
}  // namespace Device
