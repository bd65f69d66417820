/*
 * Drives the analytics manager through scene changes, pauses and batched rows, and checks which
 * events reach a test cloud service and what its replies set off. The fixture replaces the
 * catalogue's answers with flags that a test can flip at any time, and collects promotions in
 * lists. Sending and replying take time, so a test settles the game before it reads the received
 * events or those lists.
 */
#include <gmock/gmock.h>

#include "cloud/Catalogue.h"
#include "cloud/analytics/AnalyticsManager.h"
#include "cloud/analytics/Promotions.h"
#include "cloud/identity/User.h"
#include "engine/core/Time.h"
#include "shell/buttons/SceneButtonsCanvasBase.h"
#include "shell/settings/SettingsManager.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/CloudPlay.h"

namespace OrvikCore::Analytics {
namespace {

using Engine::Json;
using OrvikCloud::Catalogue;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::KeysOf;

/// The game on its splash screen with an identity, a catalogue that the test speaks for, and nobody but the test
/// listening for promotions.
class AnalyticsEvents : public testing::Test {
 protected:
  AnalyticsEvents() {
    game.Step(3);
    // The hooks read the flags at every call, so a test can change the catalogue's answer halfway
    // through.
    Catalogue::IsReady = [this] { return isReady; };
    Catalogue::ShouldSendAnalyticsEvents = [this] { return isAllowed; };
    Catalogue::IsGameInReview = [this] { return isInReview; };
    Catalogue::PublishTimestamp = [] { return std::nullopt; };
    Record(Promotions::OnCreativeData, creatives);
    Record(Promotions::OnEndSessionData, cards);
    // The tests start only once the user can use the cloud.
    game.SettleUntil(OrvikCloud::User::CanUseCloud);
  }

  static void Record(Engine::Event<const std::string&>& event, std::vector<std::string>& texts) {
    // Removes the game's own listeners, so that a promotion ends up in the list and nowhere else.
    event.Clear();
    event.Subscribe(Engine::Callback<const std::string&>::Unowned([&texts](auto& text) { texts.push_back(text); }));
  }

  static AnalyticsManager& Manager() { return *AnalyticsManager::Instance; }

  Json Open(const std::string& scene) {
    game.Load(scene);
    game.Settle();
    // Gives the latest event even if this load sent none, so at least one must have arrived
    // before. A repeated scene therefore returns the earlier event again.
    return cloud.Events("SceneOpen").back();
  }

  /// Gives the number of sessions that have started by the end of the pause.
  size_t Pause(double minutes) {
    Manager().OnGamePause();
    // The clock skips in seconds, so 29 minutes become 1740.
    Engine::Time::Skip(minutes * 60);
    Manager().OnGameResume();
    game.Settle();
    return cloud.Events("SessionStart").size();
  }

  bool isReady = false, isAllowed = true, isInReview = false;
  std::vector<std::string> creatives, cards;
  Testing::CloudService cloud;
  // Declared last and so destroyed first, while the flags, lists and cloud service that it uses
  // still exist.
  Testing::Play game;
};

TEST_F(AnalyticsEvents, NothingLeavesUntilTheCatalogueAllowsIt) {
  isAllowed = false;
  isReady = true;
  bool wasRefusedLocally = false;
  Manager().SendEvent(EventType::Alive, nullptr, [&](const AnalyticsResponse& reply) {
    // The refusal must be produced on the device, since the service is not to receive anything.
    wasRefusedLocally = reply.isLocalResponse && !reply.IsResultOk();
  });
  Manager().AddGameEventToBatch({.category = GameEventTypes::Category::Hub});
  game.Load("Home");
  game.Settle();
  EXPECT_TRUE(wasRefusedLocally);
  EXPECT_THAT(cloud.Received("analytics_event"), IsEmpty());
}

TEST_F(AnalyticsEvents, ReportsEachChangeOfMappedScene) {
  const Json home = Open("Home");
  EXPECT_THAT(KeysOf(home), ElementsAre("scene_name", "game_scene_name", "can_have_creative", "local_info",
                                        "source_scene", "source_game_scene", "event_name"));
  EXPECT_EQ(home["source_scene"], "CompanySplash");

  game.Wait(2);
  Pause(29);
  const Json parents = Open("ForParents");
  // The duration is in milliseconds and leaves out the pause: about 2 seconds of waiting plus
  // settling fall between 2000 and 4000, whereas 29 minutes more would give over 1,700,000.
  EXPECT_NEAR(parents["previous_scene_duration"].get<double>(), 3000, 1000);
  EXPECT_FALSE(parents.contains("is_log_only"));

  const Json selection = Open("Select");
  EXPECT_EQ(selection["scene_name"], "Selection");
  EXPECT_EQ(selection["is_log_only"], "1");
  // Loading the current scene again reports nothing, so the last event is still the earlier one.
  EXPECT_EQ(Open("Select"), selection);

  Engine::Scenes::Load("Languages", Engine::LoadMode::Additive);
  game.Step(2);
  Engine::Scenes::Unload("Languages");
  game.Step(2);
  WindowManager::Instance->OpenWindow("Feedback");
  Manager().SendRateAppEvent();
  game.Settle();
  // Home, ForParents and Select make three; neither the repeated load nor the additive scene adds
  // to them.
  EXPECT_EQ(cloud.Events("SceneOpen").size(), 3u);
  EXPECT_EQ(cloud.Events("RateApp").at(0).dump(), R"({"source_scene":"Selection","source_game_scene":"Select",)"
                                                  R"("source_window":"OrvikCore.Feedback","event_name":"RateApp"})");
}

TEST_F(AnalyticsEvents, StartsASessionWhenReadyAndAfterALongPause) {
  EXPECT_THAT(cloud.Events("SessionStart"), IsEmpty());
  cloud.SetFields("analytics_event", {{"interval_override", "300"}});
  isReady = true;
  game.Settle();
  // An override of 300 seconds has no effect, or this pause of 1740 seconds would have started a
  // second session.
  EXPECT_EQ(Pause(29), 1u);

  Engine::Time::Skip(3600);
  Manager().OnGameResume();
  EXPECT_EQ(Pause(0), 1u) << "A resume without a pause is none";

  cloud.SetFields("analytics_event", {{"interval_override", "900"}});
  // This pause is still judged by the earlier limit, which lies between 29 and 31 minutes. The
  // reply to the new session then brings the 900 seconds that apply to the next pause.
  EXPECT_EQ(Pause(31), 2u);
  cloud.SetFields("analytics_event", {{"interval_override", "3e38"}});
  // 16 minutes are 960 seconds, just over the 900 now in force. The reply to this session brings a
  // huge interval, after which even 100000 minutes start nothing.
  EXPECT_EQ(Pause(16), 3u);
  EXPECT_EQ(Pause(100000), 3u);
}

TEST_F(AnalyticsEvents, GathersTheRowsOfAFrameIntoOneEventOfEachKind) {
  using namespace GameEventTypes;
  Open("Select");
  Manager().SendSceneOpenEventIfNeeded(SceneName::Library, "Library", false);
  Manager().AddLibraryEventToBatch(LibraryEventType::WidgetClick, {Library::UserActionType::ContinuePlaying, -1, 12});
  // Names its own referrer, 9, which must be kept; the row before leaves it out and gets 1.
  Manager().AddLibraryEventToBatch(LibraryEventType::Conversion, LibraryEventInfo{.referrerGameId = 9});
  Manager().AddCreativeEventToBatch(CreativeEventType::PopupCTAClick, {.creativeId = 5, .sceneName = "Home"});
  // A row without a category is rejected with a log message, so only the next one appears in the
  // custom event.
  Manager().AddGameEventToBatch({});
  // A group ID of 0 and an empty info are valid values and must be written out, not skipped.
  Manager().AddGameEventToBatch({.category = Category::Snapshot,
                                 .subCategory = SubCategory::Library,
                                 .groupId = 0,
                                 .action = Action::Click,
                                 .info = ""});
  game.Settle();

  // Two rows were added, but they must travel in one event. The assertion also guards the access
  // to the first event below.
  ASSERT_EQ(cloud.Events("Library").size(), 1u);
  const Json rows = cloud.Events("Library").at(0)["multiple_library_info"];
  EXPECT_EQ(rows.at(0).dump(),
            R"({"orvikcore_version":34,"library_type":"Regular","library_publish_timestamp":0,"section_id":-1,)"
            R"("referrer_game_id":1,"target_game_id":12,"type":"ContinuePlaying","source":"Selection",)"
            R"("library_event_name":"WidgetClick"})");
  EXPECT_EQ(rows.at(1)["referrer_game_id"], 9);
  EXPECT_EQ(cloud.Events("Creative").at(0)["multiple_creative_info"].dump(),
            R"([{"orvikcore_version":34,"creative_id":5,"creative_timestamp":0,"scene_name":"Home",)"
            R"("referrer_game_id":1,"creative_event_name":"PopupCTAClick"}])");
  EXPECT_EQ(
      cloud.Events("Custom").at(0)["multiple_custom_info"].dump(),
      R"([{"table_name":"game_events","data":{"category":"1","sub_category":"11","group_id":0,"action":"1","info":""}}])");
  EXPECT_EQ(game.CountLogged("category < 1"), 1);
}

TEST_F(AnalyticsEvents, StopsSendingOnlyTheKindThatTheServiceRefused) {
  cloud.Refuse("analytics_event", "BAD_VERSION");
  Manager().SendRateAppEvent();
  game.Settle();
  cloud.Heal();
  // This one must not be sent, although the service accepts events again: the refusal stops its
  // kind for good, while the window event still goes out.
  Manager().SendRateAppEvent();
  Manager().SendWindowOpenEvent("SignIn");
  game.Settle();
  // The service counts the refused event as received, so 1 means that the second was held back.
  EXPECT_EQ(cloud.Events("RateApp").size(), 1u);
  EXPECT_EQ(cloud.Events("WindowOpen").size(), 1u);
}

TEST_F(AnalyticsEvents, ShowsAReplyOnlyOnTheSceneThatAskedAndNotInReview) {
  cloud.SetFields("analytics_event", {{"creative_data", "offer"}});
  Open("Select");
  // Empties the list while reading it, so that later checks see only new offers.
  EXPECT_THAT(std::exchange(creatives, {}), ElementsAre("offer"));

  Manager().SendEventToFetchCreatives();
  Manager().SendSceneOpenEventIfNeeded(SceneName::Library, "Library", false);
  // Returning to Select now sends no request of its own, so an offer could only come from a late
  // reply to the two requests already made.
  isAllowed = false;
  Manager().SendSceneOpenEventIfNeeded("Select", true);
  game.Settle();
  EXPECT_THAT(creatives, IsEmpty()) << "The library was closed before the reply came";

  // Sending is allowed again, so the review flag alone must keep the offer from being shown.
  isAllowed = isInReview = true;
  Open("ForParents");
  EXPECT_THAT(creatives, IsEmpty());
}

TEST_F(AnalyticsEvents, WaitsUpToThreeSecondsForTheButtonsOfTheSessionEnd) {
  struct Buttons final : SceneButtonsCanvasBase {
    // Ready from construction, so the wait for buttons can end as soon as this component is in the
    // scene.
    Buttons() { _isReady = true; }
  };
  const_cast<bool&>(SettingsManager::Instance->ExtraSettings().useNewEndSession) = true;
  cloud.SetFields("analytics_event", {{"snapshot_data", "cards"}});
  Open("ForParents");
  const auto cardsWithButtonsAfter = [&](double seconds) {
    // The reply arrives while there are no buttons, so the cards must be held back. Buttons then
    // exist for 0.2 seconds, long enough to release cards still waiting, and are gone before the
    // next call.
    Manager().SendEventToFetchCreatives();
    game.Settle();
    game.Wait(seconds);
    EXPECT_THAT(cards, IsEmpty());
    Engine::Node::Create("Buttons")->Add<Buttons>()->GetNode().Destroy(0.2f);
    game.Wait(0.3);
    return std::exchange(cards, {});
  };

  // Sending is off while the scene changes, so the opening itself cannot fetch cards and only the
  // request inside the helper counts.
  isAllowed = false;
  Manager().SendSceneOpenEventIfNeeded("Snapshot", false);
  isAllowed = true;
  EXPECT_THAT(cardsWithButtonsAfter(2), ElementsAre("cards"));
  // After 3.1 seconds the three-second wait is over, and buttons that come later must not bring
  // the cards back.
  EXPECT_THAT(cardsWithButtonsAfter(3.1), IsEmpty());
}

}  // namespace
}  // namespace OrvikCore::Analytics
