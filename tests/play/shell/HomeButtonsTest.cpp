/*
 * Checks the home screen's buttons by setting up stored state or timing, loading the scene or
 * building a small page, and then looking at what the buttons show, store or open. Most of the
 * tests turn on order: state has to be in place before Home loads, and the canvas that carries the
 * scene buttons appears only after a wait, so a test that needs them waits for it first.
 */
#include <gtest/gtest.h>

#include "engine/storage/Settings.h"
#include "game/home/PlayNextButton.h"
#include "game/state/GameData.h"
#include "library/buttons/MoreGamesButton.h"
#include "shell/buttons/ToggleVideoMuteButton.h"
#include "shell/home/HomeLayout.h"
#include "shell/scenes/ScreenLoader.h"
#include "tests/support/Play.h"

namespace OrvikCore {
namespace {

using Engine::Settings;

constexpr const char* PLAY_NEXT_KEY = "Game_LastPlayNextState";

class HomeButtons : public testing::Test, public Testing::Play {
 protected:
  HomeButtons() { BootTo("Home"); }
};

TEST_F(HomeButtons, PlayNextGoesRoundTheChefs) {
  // Doubled braces are fmt's escape for single ones, so state(2, "1,2") gives
  // {"lastCharacter":2,"charactersHistory":[1,2]}. The result is compared as text, so key order
  // and spacing count too.
  const auto state = [](int last, const char* history) {
    return fmt::format(R"({{"lastCharacter":{},"charactersHistory":[{}]}})", last, history);
  };
  // Each row holds the current chef, the state before, the state after and the picture. In the
  // second, 3 is current and 4 is in the history, so 5 comes next; in the third, 10 wraps round to
  // 0. A full history starts again with the new chef alone, and a last chef out of range, -5 or
  // 2147483647, ends like an empty state.
  const std::tuple<int, std::string, std::string, const char*> cases[] = {
      {1, "", state(2, "1,2"), "crazy_widget"},
      {3, state(2, "2,4"), state(5, "2,4,5"), "christmass_widget"},
      {0, state(10, "10"), state(0, "10,0"), "sweet_widget"},
      {1, state(9, "0,1,2,3,4,5,6,7,8,9,9"), state(10, "10"), "mypizzeria_widget"},
      {1, state(-5, "4"), state(2, "1,2"), "crazy_widget"},
      {1, state(2147483647, ""), state(2, "1,2"), "crazy_widget"}};
  for (const auto& [current, before, after, picture] : cases) {
    GameData::CharacterIndex = current;
    Settings::SetString(PLAY_NEXT_KEY, before);
    Load("Home");
    Step();
    EXPECT_EQ(Settings::GetString(PLAY_NEXT_KEY), after) << before;
    EXPECT_EQ(Find<PlayNextButton>()->GetNode().Get<Engine::Image>()->GetSprite()->name, picture);
  }
}

TEST_F(HomeButtons, PlayNextOpensTheCarouselButNotDuringAMove) {
  Wait(1);
  const Engine::Ref<PlayNextButton> leaving = Find<PlayNextButton>();
  ScreenLoader::instance->MoveToScene("Home", ScreenTransitionDirection::Left, 0.5f, ScreenTransition::Slide);
  Step(3);
  // Called directly rather than tapped, so the button's own handling is tested and not just
  // whether a touch can reach it.
  leaving->OnClick();
  Wait(1.5);
  EXPECT_EQ(Engine::Scenes::Active().Name(), "Home");

  Tap("PlayNextButton");
  EXPECT_TRUE(WaitForScene("Select", 0.1));
}

TEST_F(HomeButtons, MoreGamesTakesNoTapsUntilTheCatalogueIsReady) {
  ASSERT_TRUE(WaitUntil(SceneButtonsCanvasBase::IsReady, 3.2));
  Step(2);
  Engine::Node& button = Find<MoreGamesButton>()->GetNode();
  // Only the front hit counts, so a button lying under something else is not touchable.
  const auto isTouchable = [&] {
    const auto hits = Engine::RaycastAll(button.Position());
    return !hits.empty() && hits.front()->IsWithin(&button);
  };
  button.SetAnchoredPosition({-100, 200});
  EXPECT_FALSE(isTouchable());
}

TEST_F(HomeButtons, TheCanvasWaitsThreeSecondsAndSkipsACornerClearedMeanwhile) {
  // Loading again restarts the wait, so the time spent booting does not count towards the 2.9
  // seconds.
  Load("Home");
  HomeLayout::Instance->Hide();
  HomeLayout::Instance->ClearBottomRight();
  EXPECT_FALSE(WaitUntil(SceneButtonsCanvasBase::IsReady, 2.9));
  EXPECT_TRUE(WaitUntil(SceneButtonsCanvasBase::IsReady, 0.3));
  EXPECT_FALSE(Find<MoreGamesButton>());
}

TEST_F(HomeButtons, OneMuteToggleMutesEveryVideo) {
  const auto page = Engine::Template::Parse(R"({"components": {"VideoPlayer": {}}, "children": [
      {"base": "OrvikCore/Prefabs/ToggleVideoMuteButton", "components": {"ToggleVideoMuteButton": {"videoPlayer": ".."}}}]})",
                                            "page");
  // One page is destroyed before the toggle, to show that a button that has gone does not upset
  // the others, and another is made after it, to show that the mute also holds for new videos.
  Engine::Node *gone = page->Instantiate(), *first = page->Instantiate(), *second = page->Instantiate();
  gone->Destroy();
  Step();
  EXPECT_FALSE(first->Child(0)->Get<Engine::Image>()->IsEnabled()) << "its video has not started";

  first->GetInChildren<ToggleVideoMuteButton>()->OnClick();
  const Engine::Node* later = page->Instantiate();
  Step();
  EXPECT_TRUE(second->Get<Engine::VideoPlayer>()->IsMuted());
  EXPECT_TRUE(later->Get<Engine::VideoPlayer>()->IsMuted());
}

}  // namespace
}  // namespace OrvikCore
