/*
 * Checks how the room survives being stored and loaded again, including damaged text, a pause at a
 * bad moment and a photo that cannot be written. The storage tests write text into the settings,
 * enter the room so that it loads, save, and compare the new text with the expected one. Since
 * whole strings are compared, field order and number format count as part of the saved format.
 */
#include <fmt/ranges.h>

#include "engine/runtime/Runtime.h"
#include "engine/storage/Files.h"
#include "tests/BackgroundMaker/RoomFixture.h"

using namespace BackgroundMaker;
using namespace Engine;
using Testing::Decorator;

namespace {

constexpr const char* ITEMS = "BackgroundMakerItemsData";
constexpr const char* LOOKS = "BackgroundMakerBackgroundData";

// The scale is passed as text so that a case can insert a value of the wrong type, such as a
// quoted word. The category is the model ID divided by 100, so model 401 gives 4.
std::string Record(int id, int model, int largeItem = -1, const std::string& scale = "1.0") {
  return fmt::format(
      R"({{"SpriteRendererLocalScale":{{"x":{0},"y":{0},"z":{0}}},"Position":{{"x":2.0,"y":-1.5,"z":0.0}},)"
      R"("IsFlipped":true,"SortingOrder":3,"LargeItemID":{1},"ID":{2},"ItemModelID":{3},"CategoryType":{4}}})",
      scale, largeItem, id, model, model / 100);
}

std::string Room(const std::vector<std::string>& records) {
  return fmt::format(R"({{"ItemDatas":[{}]}})", fmt::join(records, ","));
}

class SavedRoom : public Testing::RoomFixture {
 protected:
  std::string Resaved(const char* key, const std::string& text) {
    Settings::SetString(key, text);
    // Entering the room loads the stored text; the save that follows replaces it under the same
    // key.
    child.Enter();
    Save();
    return Settings::GetString(key);
  }
};

TEST_F(SavedRoom, ItKeepsItsFormatAndRestoringUsesUpNumbers) {
  const std::string table = Record(7, Decorator::TABLE), cup = Record(4, Decorator::CUP, 7, "0.52");
  // The cup is stored ahead of the table it refers to by ID 7, yet the table is written first and
  // both keep their IDs.
  EXPECT_EQ(Resaved(ITEMS, Room({cup, table})), Room({table, cup}));
  EXPECT_EQ(Settings::GetInt("BackgroundMakerParentID"), 2);

  const auto outline = [](const Item* item) { return item->Picture().Get<PolygonCollider2D>()->Paths(); };
  auto mirrored = outline(child.Items().at(1));
  for (Path& path : mirrored) {
    for (Vec2& corner : path) corner.x = -corner.x;
  }
  // The restored cup is flipped, so a newly placed one must have the same outline with every x
  // negated.
  EXPECT_EQ(outline(&child.Place(Decorator::CUP, {-5, 0})), mirrored);
}

TEST_F(SavedRoom, DamageCostsOnlyWhatIsDamaged) {
  const std::string table = Record(1, Decorator::TABLE);
  // Each pair holds the stored text and what should remain of it. A bad record is dropped without
  // harming the table, but a cup whose large item 9 does not exist is kept, with -1 as its large
  // item.
  const std::pair<std::string, std::string> cases[] = {
      {"{\"ItemDatas\":[", Room({})},
      {"[7]", Room({})},
      {Room({Record(2, 499), table}), Room({table})},
      {Room({Record(2, 9901), table}), Room({table})},
      {Room({Record(2, Decorator::PLAIN_WALL), table}), Room({table})},
      {Room({Record(2, Decorator::TABLE, -1, "\"big\""), table}), Room({table})},
      {Room({Record(2, Decorator::TABLE, -1, "0"), table}), Room({table})},
      {Room({Record(2, Decorator::CUP, 9), table}), Room({table, Record(2, Decorator::CUP)})},
  };
  for (const auto& [stored, kept] : cases) {
    // Errors add up over the cases, so each case is measured against the count before it and must
    // add exactly one.
    const size_t errors = play.GameErrors().size();
    EXPECT_EQ(Resaved(ITEMS, stored), kept) << stored;
    EXPECT_EQ(play.GameErrors().size(), errors + 1) << stored;
  }

  // Only the left wall survives: 301 is a floor look on a wall, the right floor is not a number
  // and the left floor is absent, so those three become -1.
  EXPECT_EQ(
      Resaved(LOOKS,
              R"({"DataVersion":1,"RightWallItemModelID":301,"LeftWallItemModelID":502,"RightFloorItemModelID":"x"})"),
      ToJson(BackgroundData{1, -1, 502, -1, -1}));
  // With data version 2 even looks that would fit their halves are discarded.
  EXPECT_EQ(Resaved(LOOKS, ToJson(BackgroundData{2, 501, 502, 301, 301})), ToJson(BackgroundData{1}));
}

TEST_F(SavedRoom, APauseSavesItButNeverBeforeItIsLoaded) {
  child.Place(Decorator::TABLE, {0, 0});
  play.GetRuntime().SetPaused(true);
  play.GetRuntime().SetPaused(false);
  const std::string stored = Settings::GetString(ITEMS);
  EXPECT_THAT(stored, testing::HasSubstr("\"ItemModelID\":401"));

  Scenes::Load("BackgroundMaker");
  // A single step leaves the room not yet loaded when the pause comes. Saving at that point would
  // replace the stored table with an empty room.
  play.Step();
  const std::string badges = Settings::GetString("DisplayNewBagdeDataKey");
  play.GetRuntime().SetPaused(true);
  Scenes::Load("Home");
  Scenes::ApplyChanges();
  EXPECT_EQ(Settings::GetString(ITEMS), stored);
  EXPECT_EQ(Settings::GetString("DisplayNewBagdeDataKey"), badges);
}

TEST_F(SavedRoom, APhotoThatCannotBeWrittenStaysInItsFrame) {
  // A plain file where the pictures folder belongs makes writing the photo fail.
  ASSERT_TRUE(Files::Write(play.GetOptions().device + "/Pictures", "not a folder"));
  child.TapInMenu("CameraButton");
  play.Tap("Download");
  play.Wait(1.2);
  EXPECT_EQ(play.CountLogged("Fail: "), 1);
  EXPECT_NEAR(play.Find("Frame")->Position().y, 0, 1e-3);

  play.Tap("Trash");
  play.Wait(1.6);
  EXPECT_FALSE(play.Find("Screenshot")->Get<Image>()->GetSprite());
  EXPECT_TRUE(IsShown("EditButton"));
}

}  // namespace
