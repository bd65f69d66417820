/*
 * Follows a promotion from the tap in one game to the conversion that the promoted game reports.
 * The two meet in a shared JSON file on the device: the first game adds an item, and the target
 * finds it, reports it to the service and takes it out. Tests either run both games in separate
 * processes or write the items by hand and send the game away for a second, since a resume makes
 * it look at the file. Library taps and creatives have a file each, and their rows arrive under
 * different events.
 */
#include "framework/files/FileManager.h"
#include "library/tracking/CreativeTrackingManager.h"
#include "library/tracking/LibraryTrackingManager.h"
#include "shell/settings/SettingsManager.h"
#include "tests/play/library/LibraryPlay.h"

namespace OrvikCore::Library {
namespace {

using testing::ElementsAre;

constexpr const char* LIBRARY_FILE = LibraryTrackingManager::CONVERSION_TRACKING_FILE_NAME;

class Conversion : public Testing::LibraryPlay {
 protected:
  /// Runs another of the maker's games on the same device, until it has had its say.
  void RunAs(int gameId, const std::string& package) const {
    Testing::InOwnProcess([&] {
      Testing::Play other({.device = device.Path(), .package = package});
      other.WaitUntil([] { return SettingsManager::Instance != nullptr; });
      // The package alone does not change which game the settings name, so the id is set as soon
      // as they exist, ahead of the wait for the library, because it decides which items are meant
      // for this game.
      const_cast<GameSettings&>(SettingsManager::Instance->MainSettings()).gameId = gameId;
      EXPECT_TRUE(other.SettleUntil([] { return Manager().IsReady(); }));
      other.Step(5);
      other.Settle();
    });
  }

  // The kind forms both field names: "library" reads multiple_library_info and library_event_name.
  // One event can carry several rows, and those that are no conversion are left out.
  std::vector<Json> Conversions(const std::string& event, const std::string& kind) const {
    std::vector<Json> rows;
    for (const Json& sent : cloud.Events(event)) {
      for (const Json& row : sent.at("multiple_" + kind + "_info")) {
        if (row[kind + "_event_name"] == "Conversion") rows.push_back(row);
      }
    }
    return rows;
  }

  static void Write(const char* file, const std::vector<Json>& items) {
    FileManager::Instance->SaveSharedTextFile(file, Json{{"items", items}}.dump());
  }

  static std::vector<std::string> IdsIn(const char* file) {
    std::string text;
    FileManager::Instance->TryLoadSharedTextFile(file, text);
    // Text that is not JSON makes the parse throw and so fails the test; a list comes back from a
    // well-formed file alone.
    const Json info = Json::parse(text);
    std::vector<std::string> ids;
    for (const Json& item : info["items"]) ids.push_back(item["uniqueId"]);
    return ids;
  }

  // The age counts in seconds back from now. The three fields set here replace those of the same
  // name in the given ones.
  static Json Item(const char* uniqueId, int inGameId, int age, Json more) {
    more.update({{"uniqueId", uniqueId}, {"inGameId", inGameId}, {"timeOfCTA", Engine::Time::UtcSeconds() - age}});
    return more;
  }
};

TEST_F(Conversion, ATapInOnePackageIsReportedOnceByThePromotedOne) {
  Testing::InOwnProcess([&] {
    Start();
    TapMoreGames();
    game->Tap(Tile(1, 0));
    game->Tap("CTA");
    game->PassGate();
    game->StayAway(1);
    // The id is built from the values that come back in the conversion below, among them version
    // 34, the publishing time, target 7 and source Home, and ends in digits that vary.
    EXPECT_THAT(IdsIn(LIBRARY_FILE),
                ElementsAre(testing::MatchesRegex("34_CrossPromotion_1_1796115600_Regular_7_Home_[0-9]+")));
    game.reset();
  });
  // Game 2 is not the target. It must report nothing and leave the item alone, or game 7 would
  // find none.
  RunAs(2, "com.orvikgames.rocket");
  EXPECT_THAT(Conversions("Library", "library"), testing::IsEmpty());
  RunAs(7, "com.orvikgames.bakery");
  // The second run finds the item gone, so there is still one conversion.
  RunAs(7, "com.orvikgames.bakery");
  EXPECT_THAT(Conversions("Library", "library"), ElementsAre(Json{{"orvikcore_version", 34},
                                                                  {"library_type", "Regular"},
                                                                  {"library_publish_timestamp", 1796115600},
                                                                  {"section_id", 1},
                                                                  {"referrer_game_id", 1},
                                                                  {"target_game_id", 7},
                                                                  {"type", "CrossPromotion"},
                                                                  {"source", "Home"},
                                                                  {"library_event_name", "Conversion"}}));
}

TEST_F(Conversion, TheNewestTapCountsAndOldOnesExpire) {
  Start();
  const auto playing = [](int target) { return Json{{"userActionType", 4}, {"targetGameId", target}}; };
  // This is game 1. "older" and "newest" both promote it, so the one 100 seconds old is reported
  // and both are removed. "own" came from this game itself and "another's" promotes game 4, so
  // both stay. 400 seconds is past the limit, and for the last item now minus its time does not
  // even fit into 64 bits.
  Write(LIBRARY_FILE, {Item("older", 2, 200, playing(1)),
                       Item("newest", 3, 100, playing(1)),
                       Item("own", 1, 5, playing(1)),
                       Item("another's", 2, 5, playing(4)),
                       Item("expired", 2, 400, playing(1)),
                       {{"uniqueId", "ancient"}, {"timeOfCTA", INT64_MIN}}});
  game->StayAway(1);
  const std::vector<Json> rows = Conversions("Library", "library");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0]["referrer_game_id"], 3);
  EXPECT_THAT(IdsIn(LIBRARY_FILE), ElementsAre("own", "another's"));

  FileManager::Instance->SaveSharedTextFile(LIBRARY_FILE, "{broken");
  game->StayAway(1);
  // After an unreadable file a new tap must still be stored, in a file that parses and holds this
  // item alone.
  LibraryTrackingManager::RegisterCTA(UserActionModel(UserActionType::CrossPromotion, 1, 2));
  EXPECT_EQ(IdsIn(LIBRARY_FILE).size(), 1);
}

TEST_F(Conversion, OfCreativesOnlyThePromotionOfThisGameCounts) {
  constexpr const char* FILE_NAME = Creative::CreativeTrackingManager::CONVERSION_TRACKING_FILE_NAME;
  Start();
  const auto creative = [](int id, int type, const Ids& targets) {
    return Json{{"creativeId", id}, {"creativeType", type}, {"extraParams", targets}};
  };
  // Just the first has the promotion type and names game 1 as its target. The other two are newer,
  // but must neither win nor be removed.
  Write(FILE_NAME, {Item("promotion", 2, 9, creative(10, 1, {1})), Item("no target", 2, 5, creative(11, 1, {})),
                    Item("link", 2, 5, creative(12, 9, {1}))});
  game->StayAway(1);
  const std::vector<Json> rows = Conversions("Creative", "creative");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0]["creative_id"], 10);
  EXPECT_THAT(IdsIn(FILE_NAME), ElementsAre("no target", "link"));
}

}  // namespace

}  // namespace OrvikCore::Library
