/*
 * Checks how text in logical order is turned into the order in which it is drawn from left to
 * right, and how layouts are mirrored to match. Most cases are pairs of a sentence and its
 * expected display, compared without a text component; the line-breaking test passes one, because
 * breaking needs the width of a real box.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "shell/Components.h"
#include "shell/localization/rtl/FlipLayout.h"
#include "shell/localization/rtl/RTLUtils.h"
#include "tests/support/Stage.h"

namespace OrvikCore {
namespace {

/// An editor would reorder Hebrew in this file, so the cases write the capitals A to H for the first eight letters.
std::string Hebrew(std::string_view text) {
  std::string result;
  for (const char letter : text) {
    if (letter >= 'A' && letter <= 'H') {
      // In UTF-8 these letters share the first byte D7 and count up from 90 in the second, so C
      // becomes D7 92. Small letters pass through and act as left-to-right text.
      result += {'\xD7', static_cast<char>(0x90 + letter - 'A')};
    } else {
      result += letter;
    }
  }
  return result;
}

struct Case {
  const char *logical, *shown;
  RTLUtils::RTLData options;
};

void ExpectOrders(std::initializer_list<Case> cases) {
  for (const auto& [logical, shown, options] : cases) {
    // With no text component there is no box to break lines for. Both sides are converted, so a
    // table row can be read in plain capitals.
    EXPECT_EQ(RTLUtils::GetRTLText(Hebrew(logical), options, nullptr), Hebrew(shown)) << logical;
  }
}

// In these cases the first letter sets the direction of the line and runs of the other direction
// keep their inner order, so "hot pizza" survives inside a Hebrew line. Brackets are mirrored as
// they move, which keeps (25) readable. Forcing a direction overrides the first letter: "pizza
// AB." then puts its full stop at the left.
TEST(RTLUtils, ReversesOnlyWhatRunsFromRightToLeft) {
  ExpectOrders({{"ABC DE!", "!ED CBA"},
                {"ABC hot pizza DE?", "?ED hot pizza CBA"},
                {"ABC (25)", "(25) CBA"},
                {"say (ABC DE) now", "say (ED CBA) now"},
                {"12 + 3.", "12 + 3."},
                {"AB\n\nCD\n", "BA\n\nDC\n"},
                {"pizza AB.", ".BA pizza", {.forceRTL = true}},
                {"AB pizza", "BA pizza", {.forceLTR = true}},
                {"", ""}});
}

// A tilde on each side marks a tag, and the marks are dropped from the result. Reversing the words
// would put a closing tag before its opening one, so the pair changes places and still encloses
// the same word.
TEST(RTLUtils, KeepsTagsRoundTheirWords) {
  ExpectOrders({{"AB ~<b>~CD~</b>~ EF", "FE <b>DC</b> BA"},
                {"AB ~<b>~C~</b>~ ~<i>~D~</i>~ ~<b>~E~</b>~ F", "F <b>E</b> <i>D</i> <b>C</b> BA"},
                {"~<b>~AB CD~</b>~", "<b>DC BA</b>"},
                {"a ~<color=red>~b~</color>~", "a <color=red>b</color>"}});
}

// A mark without its partner stays as text, tilde included, and is mirrored like other characters
// in a Hebrew line. A complete tag that has no counterpart is kept whole and lands where the
// reversed order puts it.
TEST(RTLUtils, SurvivesBrokenTags) {
  ExpectOrders({{"a ~<b", "a ~<b"},
                {"AB ~<", ">~ BA"},
                {"a ~<~ b ~</~", "a < b </"},
                {"AB ~<b>~CD", "DC<b> BA"},
                {"AB~</i>~ ~<b>~CD~</b>~ E", "E <b>DC</b> </i>BA"}});
}

TEST(RTLUtils, BreaksLinesBeforeReorderingAndAlignsToTheDirection) {
  Testing::Stage stage;
  auto* text = stage.MakeOnCanvas(R"({"size": [150, 200], "components": {"Text": {"alignment": "UpperLeft"}}})")
                   ->Get<Engine::Text>();
  const std::string sentence = Hebrew("ABDE HABD EHAB");

  // The box holds one word a line. Breaking first keeps ABDE, the start of the sentence, on the
  // top line; reversing first would put the last word there. The space that ended each line moves
  // to its front.
  EXPECT_EQ(RTLUtils::GetRTLText(sentence, {.align = true}, text), Hebrew(" EDBA\n DBAH\nBAHE"));
  EXPECT_EQ(text->Alignment(), Engine::TextAnchor::UpperRight);
  // With a line size of 0 nothing is broken, so the three words swap places within a single line.
  EXPECT_EQ(RTLUtils::GetRTLText(sentence, {.fixedLineSize = 0}, text), Hebrew("BAHE DBAH EDBA"));
  // Removing the line break joins the two words with a space before they are reversed as one line.
  EXPECT_EQ(RTLUtils::GetRTLText(Hebrew("AB\nCD"), {.lines = false, .removeLines = true}, text), Hebrew("DC BA"));
}

TEST(FlipLayout, MirrorsFreeChildrenRowsAndGrids) {
  Testing::Stage stage;
  RegisterShellComponents();
  const auto flipped = [&](const char* json) {
    Engine::Node* node = stage.MakeOnCanvas(json);
    node->Add<FlipLayout>()->Flip();
    return node;
  };

  const Engine::Node* free = flipped(R"({"size": [400, 100], "children": [
      {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [50, 50]},
      {"position": [30, 0], "components": {"FlipParams": {"param": {"dontFlip": true}}}}]})");
  // The child began 10 units from the left edge, so after the flip its right side lies 10 units
  // from the right edge.
  EXPECT_EQ(free->Child(0)->WorldRect().max.x, free->WorldRect().max.x - 10);
  EXPECT_EQ(free->Child(1)->AnchoredPosition().x, 30);

  const Engine::Node* row = flipped(R"({"components": {"HorizontalLayoutGroup": {}},
      "children": [{"name": "${item}", "each": ["a", "b", "c"]}]})");
  // A row is mirrored by reversing the order of its children, since the layout group sets their
  // positions itself.
  EXPECT_EQ(row->Child(0)->Name() + row->Child(1)->Name() + row->Child(2)->Name(), "cba");

  const auto* grid =
      flipped(R"({"components": {"GridLayoutGroup": {"startCorner": "LowerRight"}}})")->Get<Engine::GridLayoutGroup>();
  // Only the side of the starting corner changes; it stays at the bottom.
  EXPECT_EQ(grid->StartCorner(), Engine::GridLayoutGroup::Corner::LowerLeft);
  EXPECT_EQ(grid->ChildAlignment(), Engine::TextAnchor::UpperLeft);
}

}  // namespace
}  // namespace OrvikCore
