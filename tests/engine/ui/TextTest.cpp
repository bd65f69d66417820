/*
 * Checks text from line breaking and font measures up to the pixels on the screen. The first tests
 * work on shaped text, fonts and tags alone, without a stage; the later ones put a red label on a
 * canvas, take a shot and measure the box round the pixels of one colour. Since only exact colours
 * count, blended edge pixels are left out, and the expected sizes carry some tolerance.
 */
#include <gmock/gmock.h>

#include <glm/common.hpp>

#include "engine/ui/text/ShapedText.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Unicode.h"
#include "tests/support/Stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> Wrapped(const std::string& text, float ems) {
  const std::u32string characters = Unicode::Decode(text);
  // At size 1 a width in ems is the width itself. Line ends are places in the decoded characters,
  // not bytes, so the text is cut there and encoded again.
  const ShapedText shaped(RichText::Plain(text, FontStyle::Normal), Font::Default(), 1);
  std::vector<std::string> lines;
  for (const TextLine& line : shaped.Wrap(ems, 1).lines) {
    lines.push_back(Unicode::Encode(characters.substr(line.begin, line.end - line.begin)));
  }
  return lines;
}

TEST(TextLines, BreakWhereEachScriptAllows) {
  EXPECT_THAT(Wrapped("one two three", 4.5f), ElementsAre("one two ", "three"));
  EXPECT_THAT(Wrapped("a\n\nb\n", 9), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Wrapped("", 9), ElementsAre(""));
  EXPECT_THAT(Wrapped("mmmm", 0.1f), ElementsAre("m", "m", "m", "m"));
  // No line starts with a full stop, and Thai words, which no blank divides, stay whole.
  EXPECT_THAT(Wrapped("我爱吃披萨。", 5), ElementsAre("我爱吃披", "萨。"));
  EXPECT_THAT(Wrapped("ฉันชอบกินอาหาร", 3.6f), ElementsAre("ฉันชอบ", "กิน", "อาหาร"));
}

TEST(Fonts, EveryFontHasEveryScriptAndMeasuresOnlyWhatItHas) {
  for (const char* name : {"Rounded", "Body", "Cyrillic", "Hebrew", "Thai", "ChineseTraditional"}) {
    for (const char32_t character : std::u32string_view(U"aßçЖשبกあ简體•")) {
      EXPECT_GT(Font::Find(name)->GetAdvance(character, 40, FontStyle::Bold), 0) << name << ' ' << int(character);
    }
  }
  // An ideograph is as wide as the font size, and a control character takes no room.
  EXPECT_FLOAT_EQ(Font::Default().GetAdvance(U'简', 40, FontStyle::Normal), 40);
  EXPECT_EQ(Font::Default().GetAdvance(U'\x0E', 40, FontStyle::Normal), 0);
  EXPECT_EQ(Font::Find("Gothic"), nullptr);
}

TEST(RichTextTags, NestAndLeaveUnknownOnesAsText) {
  // The second closing b has nothing to close and vanishes, while an unknown tag, a bare < and a
  // colour that cannot be read stay as text. The stray byte becomes U+FFFD.
  const RichText text =
      RichText::Parse("a<b>b<size=9><i>c</i></size></b></b><x>1<2 <color=nope>\xFF", FontStyle::Normal);
  EXPECT_EQ(text.characters, U"abc<x>1<2 <color=nope>\uFFFD");
  EXPECT_EQ(text.looks[1].style, FontStyle::Bold);
  EXPECT_EQ(text.looks[2].style, FontStyle::BoldAndItalic);
  EXPECT_EQ(text.looks[2].size, 9);
  EXPECT_EQ(text.looks[3].style, FontStyle::Normal);
}

class TextOnScreen : public testing::Test, protected Testing::Stage {
 protected:
  static constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0};

  /// A red label in a rectangle from (200, 200) to (600, 400).
  Text& Label(const std::string& fields) {
    // The given fields follow a comma, so they must hold at least one entry and not begin with a
    // comma.
    return *MakeOnCanvas(R"({"size": [400, 200], "components": {"Text": {"color": "#FF0000", )" + fields + "}}}")
                ->Get<Text>();
  }

  /// The box round the pixels of one colour; empty when there are none.
  Rect Ink(Color color) {
    const TexturePtr screen = Texture::Create(Shot());
    // Turned inside out at first, with min above max, so a colour that is nowhere on the screen
    // leaves an empty box.
    Rect box{Vec2(1e6f), Vec2(-1e6f)};
    for (int y = 0; y < screen->Height(); ++y) {
      for (int x = 0; x < screen->Width(); ++x) {
        if (screen->GetPixel(x, y) == color)
          box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
      }
    }
    return box;
  }
};

TEST_F(TextOnScreen, StandsWhereItIsAlignedAndIsAsWideAsItSays) {
  Text& label = Label(R"("text": "HELLO", "fontSize": 60)");
  EXPECT_LT(Distance(Ink(RED).Center(), {400, 300}), 4);
  EXPECT_NEAR(Ink(RED).Width(), label.PreferredWidth(), 10);

  label.SetAlignment(TextAnchor::UpperLeft);
  EXPECT_LT(Distance(Ink(RED).At({0, 1}), {204, 385}), 5);
  label.SetAlignment(TextAnchor::LowerRight);
  EXPECT_LT(Distance(Ink(RED).At({1, 0}), {597, 214}), 5);
}

TEST_F(TextOnScreen, RunsLeftToRightEvenInHebrewAndTakesTheColoursOfTags) {
  Label(R"("text": "א<color=#00FF00>ב</color>", "fontSize": 80)");
  ASSERT_FALSE(Ink(RED).IsEmpty() || Ink(GREEN).IsEmpty());
  EXPECT_LE(Ink(RED).max.x, Ink(GREEN).min.x);
}

TEST_F(TextOnScreen, ThaiToneMarksStandAboveVowelSigns) {
  Text& label = Label(R"("text": "ที", "fontSize": 100)");
  const float vowelTop = Ink(RED).max.y;
  label.SetText("ที่");
  EXPECT_GT(Ink(RED).max.y, vowelTop + 12);
}

TEST_F(TextOnScreen, OutlineSurroundsTheLettersAndStaysSharpWhenScaledUp) {
  // Type of 20 at scale 8 is 160 high, with the capital 0.7 of that. The outline of 2 becomes 16
  // on either side.
  Label(R"("text": "I", "fontSize": 20, "outlineWidth": 2, "outlineColor": "#00FF00")").GetNode().SetLocalScale(8);
  // Only fully covered pixels count, so a glyph drawn small and then stretched would come out far too thin.
  EXPECT_NEAR(Ink(RED).Height(), 0.7f * 160, 4);
  EXPECT_NEAR(Ink(GREEN).Width() - Ink(RED).Width(), 2 * 16, 3);
}

TEST_F(TextOnScreen, BestFitShrinksUntilNoWordIsCutAndFollowsTheRectangle) {
  Text& label = Label(R"("text": "Mozzarella", "fontSize": 80, "bestFit": true)");
  label.GetNode().SetSize({200, 200});
  EXPECT_NEAR(Ink(RED).Width(), 195, 8);
  EXPECT_LT(Ink(RED).Height(), 40);
  label.GetNode().SetSize({700, 200});
  EXPECT_EQ(label.ShownFontSize(), 80);
}

TEST_F(TextOnScreen, GlyphPagesLeaveWithTheLastLabel) {
  // Drawn once before counting, so that what a frame needs anyway is not taken for the label's.
  Shot();
  const size_t before = Texture::Count();
  Text& label = Label(R"("text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "fontSize": 200)");
  Shot();
  EXPECT_GT(Texture::Count(), before + 1);
  label.GetNode().Destroy();
  Step();
  EXPECT_EQ(Texture::Count(), before);
  // The pages are gone, so the letter has to be drawn anew rather than found at its old place.
  Label(R"("text": "A", "fontSize": 200)");
  EXPECT_FALSE(Ink(RED).IsEmpty());
}

}  // namespace
}  // namespace Engine
