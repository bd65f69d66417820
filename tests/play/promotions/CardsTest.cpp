/*
 * Tests the row of cards at the end of a session: how it turns, follows a finger, opens games,
 * reports itself and copes with malformed replies. Most tests use the Cards fixture, which enters
 * the session end with a chosen reply or hands a later one to OnEndSessionData. They then read the
 * result from the scene, the log and the rows the service has received. The window of games is
 * checked on parsed models alone, with its state kept in Settings between parses. The two overlay
 * tests at the end start a game of their own, without the fixture.
 */
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/end_session/EndSessionLayout.h"
#include "library/end_session/EndSessionParser.h"
#include "library/end_session/carousel/EndSessionCard.h"
#include "library/scene/LibraryManager.h"
#include "shell/settings/SettingsManager.h"
#include "tests/play/promotions/Promoted.h"

namespace OrvikCore::EndSession {
namespace {

using Engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int WIDTH = 540, HEIGHT = 960;
// Seconds that a card stays in the middle. It goes with the default interval of 3000 in Reply, so
// the two have to change together.
constexpr double INTERVAL = 3;

struct Cards : Testing::Promoted {
  Cards() : Promoted(WIDTH, HEIGHT) {
    Engine::FromJson(R"({"extraSettings": {"useNewEndSession": true}})", *SettingsManager::Instance);
  }

  /// Enters the session end with the service's cards, or with these, and waits for them to slide in.
  void Arrive(const std::optional<std::string>& snapshotData = {}) {
    // Without an argument the field snapshot_data is not set at all, which is what leaves the
    // service's own cards in place.
    Json fields = {{"creative_data", ""}};
    if (snapshotData) fields["snapshot_data"] = *snapshotData;
    service.SetFields("analytics_event", fields);
    EndSession();
    // Shorter than INTERVAL, so the first card is still in the middle, and later waits of whole
    // intervals look at each card at about the same point of its stay.
    game.Wait(1.4);
  }

  /// A reply with one card record, whose games have the local ids 0, 1, 2 and so on.
  std::string Reply(int games, int numOfCards, const Json& changes = Json::object(), int64_t interval = 3000) const {
    // The id 5 is also the end of the Settings key under which the window of games is kept.
    Json card = {{"id", 5}, {"numOfCards", numOfCards}, {"rotationInterval", 100}};
    for (int i = 0; i < games; ++i) {
      card["games"].push_back(
          {{"localId", i}, {"gameId", 4 + i}, {"assets", {{"snapshotCardCoverPhoto", Picture("dino_popup")}}}});
    }
    // Replaces whole top-level fields, so passing "games" drops the ones made above.
    card.update(changes);
    return Json{{"cards", Json::array({Item("crosspromotion", card)})}, {"snapshotCardsInterval", interval}}.dump();
  }

  /// The place in the reply, from 0, of the card in the middle of the screen; -1 when none is there.
  static int Shown() {
    const auto cards = Engine::Scenes::FindAll<EndSessionCard>();
    for (size_t i = 0; i < cards.size(); ++i) {
      const Vec2 centre = cards[i]->GetNode().Position();
      // With a width of 540 the centre has to lie between 268 and 272; a card still below the
      // screen's lower edge does not count.
      if (std::abs(centre.x - WIDTH / 2.f) < 2 && centre.y > 0) return static_cast<int>(i);
    }
    return -1;
  }
  Vec2 Middle() const { return game.Find("Content/List")->Position(); }
  // The marker is a child of the current dot, so it is the parent whose place in the row counts.
  int SelectedDot() const { return game.Find("Dot/Selected")->Parent()->SiblingIndex(); }

  std::vector<Json> Rows() {
    // Lets reports that are still on their way arrive before they are read.
    game.Settle();
    std::vector<Json> rows;
    for (const Json& event : service.Events("Custom")) {
      for (const Json& row : event["multiple_custom_info"]) {
        if (row["data"].value("sub_category", "") == "1") rows.push_back(row["data"]);
      }
    }
    return rows;
  }
  /// Each as "action:local id".
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const Json& row : Rows()) {
      events.push_back(row["action"].get<std::string>() + ":" + row["content_id"].dump());
    }
    return events;
  }
};

TEST_F(Cards, TurnOneByOneAndAreReportedAtMostTwice) {
  Arrive();
  EXPECT_EQ(TextOf("Headline"), "More games to play");
  EXPECT_EQ(game.Find("Dots")->ChildCount(), 4);
  EXPECT_EQ(game.Find("MoreGamesButtonBottomLeft"), nullptr);
  for (int turn = 0; turn < 10; ++turn) {
    ASSERT_EQ(Shown(), turn % 4) << turn;
    EXPECT_EQ(SelectedDot(), turn % 4);
    game.Wait(INTERVAL);
  }
  // Ten turns over four cards show the first two three times, yet each is reported twice. Every
  // report travels alone, so their order is not fixed.
  EXPECT_THAT(Events(), testing::UnorderedElementsAre("2:1", "2:2", "2:3", "2:4", "2:1", "2:2", "2:3", "2:4"));
  Json row = Rows().front();
  row.erase("game_session_id");
  // Whichever report arrived first is checked, so its number is read from the row instead of being
  // assumed.
  const int number = row["content_id"];
  EXPECT_EQ(row, (Json{{"category", "1"},
                       {"sub_category", "1"},
                       {"group_id", 21},
                       {"action", "2"},
                       {"content_id", number},
                       {"position", number},
                       {"info", "0"},
                       {"publish_timestamp", 1767225600}}));
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Cards, AFingerHoldsThemAndSwipesThemWithoutATap) {
  Arrive();
  game.Down(Middle());
  game.Wait(2 * INTERVAL);
  EXPECT_EQ(Shown(), 0);
  // Each report is a request of its own, so the first must have arrived before the swipe makes the second.
  EXPECT_THAT(Events(), ElementsAre("2:1"));
  game.MoveTo(Middle() - Vec2(230, 0), 25);
  game.Up();
  game.Wait(1.5);
  EXPECT_EQ(Shown(), 1);
  // The exact list also proves that lifting the finger made no report with action 1, the one a tap
  // makes.
  EXPECT_THAT(Events(), ElementsAre("2:1", "2:2"));
}

TEST_F(Cards, ATapOpensAnInstalledGameAndAnyOtherBehindTheGate) {
  Arrive(Reply(1, 1));
  EXPECT_EQ(game.Find("Dots"), nullptr);
  Tap("List/Card");
  EXPECT_THAT(game.opened, ElementsAre("package:com.orvikgames.train"));
  EXPECT_EQ(Rows().at(0)["info"], "1");
  EXPECT_EQ(Rows().at(0)["publish_timestamp"], -1);

  // Game 6 is not installed, unlike game 4 above, so its tap has to pass the gate.
  Arrive(Reply(0, 1, {{"games", {{{"localId", 7}, {"gameId", 6}}}}}));
  Tap("List/Card");
  game.Back();
  Rest();
  Tap("List/Card");
  Analytics::Promotions::OnEndSessionData("");  // The card goes while its gate is open.
  PassGate();
  EXPECT_THAT(game.opened, ElementsAre(testing::_, HasSubstr("id=com.orvikgames.dino")));
  // Action 1 is a tap, 4 is leaving the gate with Back and 3 is passing it. The installed game has
  // its tap alone.
  EXPECT_THAT(Events(), ElementsAre("1:0", "1:7", "4:7", "1:7", "3:7"));
}

TEST_F(Cards, ALaterReplyRefillsThemAndTheyTurnAtTheSamePace) {
  Arrive("");
  for (const int count : {2, 2, 9}) {
    const size_t before = Events().size();
    Analytics::Promotions::OnEndSessionData(Reply(count, count));
    // Two seconds fall within the first card's stay, and the five reached below within the
    // second's, which would fail if the old timer ran on after a refill.
    game.Wait(2);
    EXPECT_EQ(Shown(), 0) << count;
    game.Wait(INTERVAL);
    EXPECT_EQ(Shown(), 1) << count;
    EXPECT_EQ(game.Find("Dots")->ChildCount(), count);
    // The third reply shows the local ids 0 and 1 for the third time, so the limit of two reports
    // must start afresh with each reply.
    EXPECT_EQ(Events().size(), before + 2);
  }
}

TEST_F(Cards, ThoseOverTheLimitAreSaidToBeLeftOut) {
  Arrive("");
  for (const int games : {60, 63}) {
    game.log.clear();
    Analytics::Promotions::OnEndSessionData(Reply(games, games));
    EXPECT_EQ(Engine::Scenes::FindAll<EndSessionCard>().size(), 60);
    EXPECT_EQ(game.CountLogged("Too many"), games > 60) << games;
  }
  EXPECT_EQ(game.CountLogged("Too many cards! maxCards[60] leftOut[3]"), 1);
}

TEST_F(Cards, TheDefaultCardOpensTheLibraryEvenWithoutAFeaturedGame) {
  Library::LibraryDataManager::Instance->CurrentData() = {};
  Arrive("");
  EXPECT_EQ(TextOf("Headline"), "Explore Orvik");
  ASSERT_EQ(Shown(), 0);
  Tap("List/Card");
  EXPECT_TRUE(Library::LibraryManager::IsSceneOpen());
  EXPECT_FALSE(game.Find("EndSessionCanvas")->Get<Engine::Canvas>()->IsEnabled());
  EXPECT_EQ(game.CountLogged("_cardsModel == null"), 0);
  game.Back();
  Rest();
  EXPECT_TRUE(game.Find("EndSessionCanvas")->Get<Engine::Canvas>()->IsEnabled());
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Cards, TheWindowOfGamesMovesOnAndStartsAgainWhenItsSizeChanges) {
  const auto shownAfter = [this](double seconds, int numOfCards) {
    // The clock moves first and the reply is parsed anew, so only what Settings holds can carry
    // the window from one call to the next.
    Engine::Time::Skip(seconds);
    const auto models = Serializable::EndSessionParser::Parse(Reply(5, numOfCards));
    std::string ids;
    for (const auto& game : models->at(0)->CrossPromotion()->GetGamesToShow()) ids += std::to_string(game->localId);
    return ids;
  };
  // Braces evaluate the calls from left to right, which this sequence needs. After 100 seconds
  // "01" becomes "23", then "40", wrapping round five games. A new size starts again, but gives
  // "12" when the interval has also run out.
  EXPECT_THAT((std::vector{shownAfter(0, 2), shownAfter(99, 2), shownAfter(1, 2), shownAfter(100, 2), shownAfter(0, 5),
                           shownAfter(100, 2), shownAfter(0, 3), shownAfter(100, 0), shownAfter(0, 1)}),
              ElementsAre("01", "01", "23", "40", "01234", "12", "012", "", "0"));
  // The stored time is so far back that a plain subtraction from the present would overflow. The
  // last index leaves 2 when divided by 5, so the next window is 3 and 4.
  Engine::Settings::SetString("OrvikCore_EndSession_CrossPromotion_Status_5",
                              R"({"lastGamesIndexes": [-3, 2147483647], "lastGameSetTime": -9223372036854775000})");
  EXPECT_EQ(shownAfter(0, 2), "34");
}

TEST_F(Cards, HostileRepliesLeaveACardThatWorks) {
  // One expected card means that the default card stands in. Otherwise the usable games remain:
  // two of three when one is null, 60 of 500.
  const struct {
    std::string text, error;
    size_t cards;
  } cases[] = {
      {"{", "EndSessionResponseData", 1},
      {R"({"cards": {}, "snapshotCardsInterval": "soon"})", "EndSessionResponseData", 1},
      {R"({"cards": [null, {"type": "None"}]})", "Bad CardType!", 1},
      {R"({"cards": [{"type": "RateUs"}]})", "No case found for cardsModelType[RateUs]", 1},
      {Reply(0, 0), "games == null || games.Length == 0", 1},
      {Reply(3, -1), "numOfCards[-1] games.Length[3]", 1},
      {Reply(3, 2147483647), "numOfCards[2147483647] games.Length[3]", 1},
      {Reply(3, 3, {{"games", {nullptr, Json::object(), Json::object()}}}), "gamesToShow[i] is null for i[0]", 2},
      {Reply(3, 3, Json::object(), -1), "interval <= 0f", 3},
      {Reply(500, 500, {{"audioUrl", "file:///dev/zero"}}, HUGE_NUMBER), "key is null or empty!", 60},
  };
  for (const auto& hostile : cases) {
    SCOPED_TRACE(hostile.text.substr(0, 200));
    game.log.clear();
    Arrive(hostile.text);
    EXPECT_GE(game.CountLogged(hostile.error), 1) << testing::PrintToString(game.Errors());
    EXPECT_EQ(Engine::Scenes::FindAll<EndSessionCard>().size(), hostile.cards);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(TextOf("Headline") == "Explore Orvik", hostile.cards == 1);
    game.Tap("PlayAgainButton");
    ASSERT_TRUE(game.WaitForScene("Home", 3));
    game.Wait(1);
  }
}

TEST(EndSessionOverlay, StartsWithWhatItWasToldBeforeItsFirstFrame) {
  Testing::Play game;
  game.Step(3);
  // The handler runs for every scene loaded, hence the check for a layout. Its calls come before
  // the first frame, whose own set-up must not undo them.
  Engine::Scenes::OnLoaded.Subscribe(SettingsManager::Instance.Get(), [](Engine::Scene&, Engine::LoadMode) {
    if (!EndSessionLayout::Instance) return;
    EndSessionLayout::Instance->Hide();
    EndSessionLayout::Instance->ClearBottomLeft();
  });
  game.Load("Snapshot");
  game.Step(3);
  EXPECT_FALSE(game.Find("EndSessionCanvas")->Get<Engine::Canvas>()->IsEnabled());
  EXPECT_EQ(game.Find("MoreGamesButtonBottomLeft"), nullptr);
}

TEST(EndSessionOverlay, ShowsTheDefaultCardAtOnceWithoutANetwork) {
  Testing::Play game({.width = WIDTH, .height = HEIGHT});
  Engine::FromJson(R"({"extraSettings": {"useNewEndSession": true}})", *SettingsManager::Instance);
  game.BootTo("Snapshot");
  game.Wait(2);
  // Shown measures against WIDTH, which is why this game is given the same size.
  EXPECT_EQ(Cards::Shown(), 0);
  EXPECT_THAT(game.GameErrors(), IsEmpty());
}

}  // namespace
}  // namespace OrvikCore::EndSession
