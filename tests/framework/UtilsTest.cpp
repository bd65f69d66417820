/*
 * Checks the helpers of OrvikCore::Utils against a test stage that supplies nodes, moves time on
 * and collects logged errors. Each test gets a fresh fixture, so its nodes and timers are its own.
 * Where a helper reports bad input, the list of errors is compared in full and in order, so an
 * extra line fails the test as surely as a missing one.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "framework/utils/Chance.h"
#include "framework/utils/Enums.h"
#include "framework/utils/Fitting.h"
#include "framework/utils/JsonValues.h"
#include "framework/utils/Records.h"
#include "framework/utils/Screen.h"
#include "framework/utils/SettingStore.h"
#include "framework/utils/Timers.h"
#include "tests/support/Stage.h"

namespace OrvikCore::Utils {

// A record that leaves points out keeps the 3, and the JSON written from it has its fields in the
// order in which Describe names them.
struct Score {
  int points = 3;
  std::string name;

  void Describe(Engine::Fields& fields) {
    fields("points", points);
    fields("name", name);
  }
};

namespace {

using Engine::Vec2;
using testing::ElementsAre;
using testing::StartsWith;

struct UtilsTest : testing::Test {
  // Each call makes a new node, so destroying one host leaves the timers of the others alone.
  Engine::Component* Host() { return stage.Make("{}")->Add<Engine::Component>(); }

  Testing::Stage stage;
};

TEST_F(UtilsTest, ScreenTypesHaveInclusiveBounds) {
  using enum ScreenType;
  // The sizes sit on both sides of each limit of the ratio: 1599 to 1000 is still a tablet, 1600
  // to 1000 is already Wide, and 2000 to 1000 is VeryWide. A square counts as portrait.
  const std::tuple<int, int, ScreenType> cases[] = {
      {1024, 768, LandscapeTablet}, {1599, 1000, LandscapeTablet}, {1600, 1000, Wide}, {1999, 1000, Wide},
      {2000, 1000, VeryWide},       {900, 900, PortraitTablet},    {1000, 1600, Tall}, {1000, 2000, VeryTall}};
  for (const auto& [width, height, type] : cases) {
    Engine::Screen::SetSize(width, height);
    EXPECT_EQ(GetScreenType(), type) << width << "x" << height;
  }
}

TEST_F(UtilsTest, ATimerFiresOnceUnlessStoppedOrOrphaned) {
  std::string fired;
  Engine::Component* doomed = Host();
  SetTimer(Host(), 0.5f, [&] { fired += "timer "; });
  SetTimer(Host(), 0.5f, [&] { fired += "stopped "; }).Stop();
  SetTimer(doomed, 0.5f, [&] { fired += "orphan "; });
  ExecuteNextFrame(Host(), [&] { fired += "next "; });
  // The node goes while its timer is still pending, which must silence the timer.
  doomed->GetNode().Destroy();

  stage.Wait(0.4);
  EXPECT_EQ(fired, "next ");
  // By now 2.4 seconds have passed, time enough for a repeating timer of 0.5 seconds to fire four
  // times.
  stage.Wait(2);
  EXPECT_EQ(fired, "next timer ");
}

TEST_F(UtilsTest, PollingStartsAtOnceAndGivesUpWithoutALastLook) {
  std::string steps;
  ExecuteOnCondition(Host(), [] { return true; }, [&] { steps += "now "; });
  // The condition appends its mark and then asks whether the string is empty, so it counts the
  // looks and fails each time. Looks fall at 0, 0.3, 0.6 and 0.9 seconds; the next would come
  // after the limit of 1 second, so the timeout runs instead.
  ExecuteOnCondition(
      Host(), [&] { return (steps += "look ").empty(); }, [&] { steps += "action "; }, 0.3f, 1,
      [&] { steps += "timeout"; });
  EXPECT_EQ(steps, "now look ");
  stage.Wait(3);
  EXPECT_EQ(steps, "now look look look look timeout");

  int looks = 0;
  // An interval of 0.01 is reported and raised to 0.1, which gives about ten looks in one second
  // rather than a hundred.
  ExecuteOnCondition(Host(), [&] { return ++looks < 0; }, {}, 0.01f);
  stage.Wait(1);
  EXPECT_NEAR(looks, 10, 1);
  EXPECT_THAT(stage.Errors(), ElementsAre("checkInterval can't be below 0.1f!"));
}

TEST_F(UtilsTest, LongSettingsFallBackToTheDefault) {
  // The number does not fit in 32 bits, so a detour through int would change it.
  SetLongSettingStore("key", -5'000'000'000);
  EXPECT_EQ(GetLongSettingStore("key", 7), -5'000'000'000);
  // The whole text has to be one integer: trailing letters, a fraction, a double sign or a value
  // beyond 64 bits all give the default.
  for (const char* text : {"", "abc", "12x", "1.5", "+-1", "99999999999999999999"}) {
    Engine::Settings::SetString("key", text);
    EXPECT_EQ(GetLongSettingStore("key", 7), 7) << text;
  }
}

TEST_F(UtilsTest, HashesAndBase64AgreeWithTheirStandards) {
  EXPECT_EQ(CalculateMD5Hash("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");  // RFC 1321
  // A character outside ASCII is hashed as one question mark, however many bytes it takes in
  // UTF-8.
  EXPECT_EQ(CalculateMD5Hash("café €"), CalculateMD5Hash("caf? ?"));
  EXPECT_EQ(CalculateSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");  // RFC 3174
  EXPECT_EQ(ConvertStringToBase64String("fooba"), "Zm9vYmE=");                  // RFC 4648
  EXPECT_EQ(ConvertBase64StringToString("Zm9vYg=="), "foob");
  // Malformed Base64 gives an empty string and a logged error, not an exception.
  EXPECT_EQ(ConvertBase64StringToString("no!"), "");
  EXPECT_THAT(stage.Errors(), ElementsAre(StartsWith("Failed to convert Base64String to string! base64String[no!]")));
}

TEST_F(UtilsTest, ConvertsNames) {
  EXPECT_EQ(ConvertCamelCaseToUnderscoreCase("OnGameStart"), "on_game_start");
  // Each capital after the first letter gets its own underscore, so an abbreviation is split into
  // letters.
  EXPECT_EQ(ConvertCamelCaseToUnderscoreCase("isURL"), "is_u_r_l");
  using enum ScreenType;
  // Case is ignored and a number is taken as the enum's value, but part of a name is no match and
  // gives the default.
  const std::pair<const char*, ScreenType> cases[] = {{"veryWIDE", VeryWide}, {"4", Tall}, {"", Wide}, {"Very", Wide}};
  for (const auto& [text, type] : cases) EXPECT_EQ(GetEnumFromString(text, Wide), type) << text;
}

TEST_F(UtilsTest, DrawsComeFromOneGenerator) {
  EXPECT_NE(GenerateRandomString(16), GenerateRandomString(16));
  // The function passed in replaces the random draw. Returning limit - 1 picks the last character
  // of the alphabet, which is 9.
  EXPECT_EQ(GenerateRandomString(2, [](int limit) { return limit - 1; }), "99");

  std::set<std::string> orders;
  // Three letters have 3! = 6 orders. With a fair shuffle, the chance that 200 rounds miss one of
  // them is about 1 in 10^15.
  for (int i = 0; i < 200; ++i) {
    std::string letters = "abc";
    ShuffleIList(letters);
    orders.insert(letters);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilsTest, JsonValuesConvertThroughTheirText) {
  // The value of "big" is 2^32, which reads well as text but is too large for an int.
  const Engine::Json json = Engine::ParseJson(R"({"a": {"b": "12"}, "half": "1.5", "whole": 3.0, "big": 4294967296})");
  EXPECT_EQ(GetValueFromJsonDictionary<int>(json, {"a", "b"}), 12);
  EXPECT_EQ(GetValueFromJsonDictionary<float>(json, {"half"}), 1.5f);
  EXPECT_EQ(GetValueFromJsonDictionary<int>(json, {"whole"}), 3);
  EXPECT_EQ(GetValueFromJsonDictionary<std::string>(json, {"big"}), "4294967296");
  EXPECT_THAT(GetListFromString<int>(R"([1, "2", 3])"), ElementsAre(1, 2, 3));
  EXPECT_THAT(stage.Errors(), ElementsAre());

  // The five paths log only four errors, since the empty path gives 0 in silence; the fifth error
  // comes from the list below. A key missing at the end of a path is worded differently from one
  // missing on the way.
  const std::vector<std::string> badPaths[] = {{"a", "c"}, {"x", "b"}, {"half", "b"}, {"big"}, {}};
  for (const auto& path : badPaths) EXPECT_EQ(GetValueFromJsonDictionary<int>(json, path), 0);
  EXPECT_THAT(GetListFromString<int>("{}"), ElementsAre());
  EXPECT_THAT(stage.Errors(),
              ElementsAre("No value found for key[c]", "No key found! key[x]",
                          "object is not Dictionary<string, object>! key[half]",
                          "Cant parse to int stringValue[4294967296]", "result not an of List<object> type!"));
}

TEST_F(UtilsTest, ARecordLoadsWholeOrNotAtAll) {
  Score score;
  Engine::Settings::SetString("score", R"({"name": "Ada", "unknown": 1})");
  EXPECT_TRUE(TryLoadSerializableClassFromSettingStore("score", score));
  EXPECT_EQ(Engine::ToJson(score), R"({"points":3,"name":"Ada"})");
  // A key that was not stored is an ordinary case: the result is false and no error is logged.
  EXPECT_FALSE(TryLoadSerializableClassFromSettingStore("never stored", score));
  EXPECT_THAT(stage.Errors(), ElementsAre());

  // The name is valid and points is not, yet Bo must not get in. Ada goes too, because a failed
  // load leaves a default record behind.
  EXPECT_FALSE(TryLoadSerializableClassFromString(R"({"name": "Bo", "points": []})", score));
  EXPECT_EQ(score.name, "");
  EXPECT_FALSE(TryLoadSerializableClassFromResources("No/Such", score));
  const std::string loader = "TryLoadSerializableClassFromString<OrvikCore.Utils.Score>";
  EXPECT_THAT(stage.Errors(), ElementsAre(StartsWith(loader + " dataString["), StartsWith(loader + ": object is null!"),
                                          "Asset of type[OrvikCore.TextAsset] is null for path[No/Such]"));
}

TEST_F(UtilsTest, ARectangleWidensToItsTextUpToALimit) {
  Engine::Node* box = stage.MakeOnCanvas(R"({"size": [400, 50], "components": {"Text": {"text": "Pizza"}}})");
  Engine::Text* text = box->Get<Engine::Text>();
  EXPECT_EQ(FitRectTransfromWidthToText(box, text), 0);
  // The third argument is room added to the text's width. With 400 of it the box, already 400
  // wide, grows by just the text's width, and that growth is the return value.
  EXPECT_FLOAT_EQ(FitRectTransfromWidthToText(box, text, 400), text->PreferredWidth());

  box->SetSizeDelta({100, 50});
  // The extra room is chosen so that room and text need 500 together, whatever the font measures.
  // The limit of 260 then cuts the width, and the text has to shrink.
  FitRectTransfromWidthToText(box, text, 500 - text->PreferredWidth(), 260, /*shrinkTextIfNeeded=*/true);
  EXPECT_EQ(box->Size(), Vec2(260, 50));
  EXPECT_EQ(text->FontSize(), 20);
}

TEST_F(UtilsTest, CoveringAndCentringSurviveEmptyRectangles) {
  Engine::Node* screen = stage.MakeOnCanvas(R"({"size": [800, 600]})");
  // Covering takes the larger ratio: 800 / 200 = 4 against 600 / 300 = 2.
  EXPECT_EQ(FitUIContentToScreen(stage.MakeOnCanvas(R"({"size": [200, 300]})"), screen), 4);
  // A height of 0 allows no ratio, so the scale stays at 3.
  EXPECT_EQ(FitUIContentToScreen(stage.MakeOnCanvas(R"({"size": [200, 0], "scale": 3})"), screen), 3);

  Engine::Node* view = stage.MakeOnCanvas(R"({"size": [200, 100], "scale": 2,
    "components": {"ScrollRect": {"content": "Content", "movementType": "Unrestricted"}},
    "children": [{"name": "Content", "size": [1000, 100], "children": [{"name": "Item", "position": [200, 30]}]}]})");
  // The item lies at 500 + 200 = 700 in the content. Less half the view that is 600, out of 1000 -
  // 200 = 800 that can be scrolled, hence 0.75. Vertically nothing can be scrolled, which must
  // give 0 and not a division by zero.
  EXPECT_EQ(GetScrollRectCenteredNormalizedPosition(view->Get<Engine::ScrollRect>(), view->Find("Content/Item")),
            Vec2(0.75f, 0));
}

}  // namespace
}  // namespace OrvikCore::Utils
