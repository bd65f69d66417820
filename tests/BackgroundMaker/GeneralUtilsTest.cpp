/*
 * Runs the looping scale and fade helpers on a bare stage, moving time on by hand and counting
 * their callbacks, and draws random elements from a list until it is empty.
 */
#include <gmock/gmock.h>

#include "BackgroundMaker/GeneralUtils.h"
#include "tests/support/Stage.h"

using namespace BackgroundMaker::GeneralUtils;
using namespace Engine;

namespace {

TEST(GeneralUtils, LoopingSwingsComeInGroupsAndFadesAreCounted) {
  Testing::Stage stage;
  Node* node = stage.Make(R"({"components": {"SpriteRenderer": {}}})");
  int swings = 0, fades = 0;
  AnimateScale(
      *node, 0.4f,
      {.time = 0.4f, .delay = 1, .isLoop = true, .numberOfAnimationsPerLoop = 2, .OnCompleteAction = {node, [&] {
                                                                                                        ++swings;
                                                                                                      }}});
  Fade(*node->Get<Drawable>(), false,
       {.time = 0.5f, .isLoop = true, .numberOfLoops = 3, .onCompleteAction = {node, [&] { ++fades; }}});
  // After the 1 s delay, 0.1 s of a 0.4 s swing is half of its way up: 1 + 0.4 / 2. Two swings end
  // at 1.8 s, and after another delay two more end at 3.6 s.
  stage.Wait(1.1);
  EXPECT_NEAR(node->LocalScale().x, 1.2f, 0.04);
  EXPECT_EQ(fades, 0);
  stage.Wait(1.5);
  EXPECT_EQ(swings, 2);
  stage.Wait(1.2);
  EXPECT_EQ(swings, 4);
  EXPECT_EQ(fades, 1);
  EXPECT_EQ(node->Get<Drawable>()->GetColor().a, 0);
}

TEST(GeneralUtils, RandomPicksEmptyAListWithoutRepeats) {
  std::vector<int> list = {1, 2, 3}, picks;
  Shuffle(list);
  // The fourth pick finds the list empty and gives 0.
  for (int i = 0; i < 4; ++i) picks.push_back(GetRandomElement(list, true));
  EXPECT_THAT(picks, testing::UnorderedElementsAre(1, 2, 3, 0));
}

}  // namespace
