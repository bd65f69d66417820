/*
 * Tests creatives: the widgets in a scene's corners and the pop-ups, library pages, links and
 * store pages they lead to. The Creatives fixture builds JSON records, and Show clears the home
 * screen of the service's own creatives before sending them to the running game. Tests that skip
 * Show work with the service's own set. After taps, waits and jumps of the clock, a test compares
 * what is on screen, the event rows that reached the service and the shared file of calls to
 * action. Rotation and cool-down state lives in Settings under the creative's id, so ids matter
 * when several replies follow each other.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/controls/Button.h"
#include "framework/utils/Records.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/creative/CreativeManager.h"
#include "library/creative/CreativeParser.h"
#include "library/creative/CreativeView.h"
#include "library/creative/data/CrossPromotionData.h"
#include "library/creative/media/CreativeVideoComponent.h"
#include "library/scene/LibraryManager.h"
#include "library/tracking/CreativeTrackingInfo.h"
#include "library/tracking/CreativeTrackingManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/windows/WindowManager.h"
#include "tests/play/promotions/Promoted.h"
#include "tests/support/LoopbackServer.h"

namespace OrvikCore::Creative {
namespace {

using Engine::Settings;
using Library::LibraryManager;
using Testing::CloudPlay;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Json = Testing::Promoted::Json;

/// The rows of one creative that the service has received.
std::vector<Json> RowsOf(const Testing::CloudService& service, int creativeId) {
  // Takes what has arrived so far without waiting, so a test can poll it while other requests are
  // still held up.
  std::vector<Json> rows;
  for (const Json& event : service.Events("Creative")) {
    for (const Json& row : event["multiple_creative_info"]) {
      if (row["creative_id"] == creativeId) rows.push_back(row);
    }
  }
  return rows;
}

/// The widgets on screen, each as "Area/Kind".
std::vector<std::string> Widgets() {
  constexpr std::string_view PREFIX = "CreativeWidget";
  std::vector<std::string> widgets;
  for (const CreativeView* view : Engine::Scenes::FindAll<CreativeView>()) {
    const Engine::Node& node = view->GetNode();
    // Pop-ups carry a CreativeView too, so the node's name tells them apart:
    // "CreativeWidgetRateUs" under "BottomLeft1" becomes "BottomLeft1/RateUs".
    if (node.Name().starts_with(PREFIX))
      widgets.push_back(node.Parent()->Name() + "/" + node.Name().substr(PREFIX.size()));
  }
  return widgets;
}

/// The id of the creative whose pop-up is open, or 0.
int OpenPopup() {
  // Pop-ups are found beneath the window manager's node and widgets are not, so a widget's view is
  // never taken for a pop-up. Records need an id other than 0 to be told from none.
  const auto* view = WindowManager::Instance->GetNode().GetInChildren<CreativeView>();
  return view ? view->MyModel()->id : 0;
}

/// The ids in the file of calls to action that the maker's apps share.
std::vector<int> Tracked() {
  CreativeTrackingInfo info;
  // The result of the load is not looked at; tests that expect an empty list rely on info staying
  // without items when nothing has been stored.
  Utils::TryLoadSerializableClassFromSharedTextFile(CreativeTrackingManager::CONVERSION_TRACKING_FILE_NAME, info);
  std::vector<int> ids;
  for (const auto& item : info.items) ids.push_back(item.creativeId);
  return ids;
}

bool IsMusicMuted() { return BackgroundMusic::Instance->GetNode().GetInChildren<Engine::AudioSource>()->IsMuted(); }

struct Creatives : Testing::Promoted {
  using Promoted::Promoted;

  std::vector<std::string> EventsOf(int creativeId) const {
    std::vector<std::string> names;
    for (const Json& row : RowsOf(service, creativeId)) names.push_back(row["creative_event_name"]);
    return names;
  }

  /// A record that suits every kind, with a pop-up and a widget at the bottom left.
  Json Record(int id, const Json& changes = Json::object()) const {
    // Games and bundles share these pictures, so one record can be sent under any type and a test
    // changes only the field it is about.
    const Json assets = {{"widget", Picture("dino_widget")}, {"popup", Picture("dino_popup")}};
    Json record = {{"id", id},
                   {"hasWidget", true},
                   {"widgetAreaType", "bottomleft"},
                   {"widgetAreaTypeOrder", 1},
                   {"hasPopup", true},
                   {"widgetFrameUrl", Picture("news_widget")},
                   {"popupFrameUrl", Picture("news_popup")},
                   {"ctaButtonImageUrl", Picture("button")},
                   {"closeButtonImageUrl", Picture("close")},
                   {"url", "https://www.orvikgames.example/"},
                   {"games", {{{"gameId", 6}, {"assets", assets}}}},
                   {"bundles", {{{"bundleId", 0}, {"assets", assets}}}}};
    // Overwrites top-level fields as a whole and cannot remove one; a test that wants a picture
    // gone passes an empty address instead.
    record.update(changes);
    return record;
  }

  /// Two widgets in each corner, with the ids 10 to 17.
  std::vector<Json> WidgetsInEveryArea() const {
    std::vector<Json> items;
    for (const char* corner : {"BottomLeft", "TopLeft", "TopRight", "BottomRight"}) {
      for (const int order : {1, 2}) {
        // Ids follow the order of the loops: 10 and 11 at the bottom left, 12 and 13 at the top
        // left, up to 17 at the bottom right.
        const int id = 10 + static_cast<int>(items.size());
        items.push_back(Item("CustomUrl", Record(id, {{"widgetAreaType", corner}, {"widgetAreaTypeOrder", order}})));
      }
    }
    return items;
  }

  Json AutoPop(int id, const Json& changes = Json::object()) const {
    Json record =
        Record(id, {{"showPopupFirst", true}, {"autoPopSources", {"nowhere", "selection"}}, {"hasWidget", false}});
    // Applied last, so that a caller can give the record its widget back.
    record.update(changes);
    return record;
  }

  /// Comes from the chefs to a home screen without the service's own creatives.
  void EmptyHome() {
    // The field has to be blank while the home screen loads and is restored only afterwards.
    // Clearing the log last makes later counts cover nothing but the creatives that the test
    // sends.
    service.SetFields("analytics_event", {{"creative_data", ""}});
    ComeHome();
    service.Heal();
    game.log.clear();
  }

  static std::string Reply(const std::vector<Json>& items, int maxAutoPops = 9) {
    return Json{{"sceneName", "Home"}, {"list", items}, {"maxAutoPopsAmount", maxAutoPops}}.dump();
  }

  // The default limit of 9 is above the number of pop-ups any test queues, so it matters only
  // where a test passes its own.
  void Show(const std::vector<Json>& items, int maxAutoPops = 9) {
    EmptyHome();
    SendCreatives(Reply(items, maxAutoPops));
    Rest();
  }

  std::string Sound() const { return service.Url() + "/sounds/06_LogoBells.wav"; }
};

TEST(DefaultCreatives, TheServiceSendsOneWidgetAndLearnsWhatTheAppHas) {
  Testing::CloudService service;
  CloudPlay game;
  game.Load("Select");
  game.Load("Home");
  game.Settle();
  game.Wait(1);
  game.Settle();
  EXPECT_THAT(Widgets(), ElementsAre("BottomLeft1/CrossPromotion"));
  EXPECT_EQ(OpenPopup(), 0);
  EXPECT_NE(game.Find("MoreGamesButton"), nullptr);

  Settings::SetString(CreativeManager::Keys::LAST_LANGUAGE_REQUEST, "fr");
  game.Load("Snapshot");
  game.Settle();
  EXPECT_THAT(Widgets(), IsEmpty());
  EXPECT_NE(game.Find("MoreGamesButtonBottomLeft"), nullptr);
  const Json info = service.Events("SceneOpen").back()["local_info"];
  EXPECT_THAT(Testing::KeysOf(info),
              ElementsAre("installed_games", "device_model", "language_code", "country_code", "is_signed_up",
                          "screen_width", "screen_height", "did_user_change_settings", "base_data_date_modified"));
  // The one installed game has the same id that the reports give as referrer_game_id.
  EXPECT_EQ(info["installed_games"], Json::array({1}));

  // Another build does not trust what this one has cached.
  CreativeManager::Instance->LoadCachedBaseData();
  // Proves that the cache can be read under the present build number, so the loss further down can
  // only come from the changed number.
  EXPECT_EQ(CreativeManager::Instance->CurrentBaseData.GetLocalizationText("play"), "Play!");
  Settings::SetInt(CreativeManager::Keys::LAST_BUILD_NUMBER, -7);
  CreativeManager::Instance->LoadCachedBaseData();
  // The date goes along only with base data that was accepted, so its absence shows that the cache
  // was turned down.
  EXPECT_FALSE(CreativeManager::Instance->GetLocalInfoForAnalytics().contains("base_data_date_modified"));
}

TEST_F(Creatives, AGameLeadsThroughItsPopupAndTheGateToTheStore) {
  EXPECT_THAT(Widgets(), ElementsAre("BottomLeft1/CrossPromotion", "BottomLeft2/BundleCrossPromotion",
                                     "BottomRight1/LibraryScene", "BottomRight2/RateUs"));
  EXPECT_EQ(game.Find("MoreGamesButton"), nullptr) << "its corner is taken";

  Tap("CreativeWidgetCrossPromotion");
  EXPECT_EQ(TextOf("CTA/Caption"), "Play!");
  EXPECT_NE(game.Find("Frame/Badge"), nullptr);
  EXPECT_TRUE(IsMusicMuted()) << "for its sound";
  // Backing out of the gate must leave the pop-up open, with nothing opened or tracked, so that
  // the same button can be tapped again below.
  Tap("Frame/CTA");
  game.Back();
  Rest();
  EXPECT_THAT(game.opened, IsEmpty());
  EXPECT_THAT(Tracked(), IsEmpty());

  Tap("Frame/CTA");
  PassGate();
  EXPECT_THAT(game.opened, ElementsAre(HasSubstr("com.orvikgames.dino")));
  EXPECT_EQ(OpenPopup(), 0);
  EXPECT_FALSE(IsMusicMuted());
  EXPECT_NE(game.Find("CreativeWidgetCrossPromotion"), nullptr);
  EXPECT_THAT(Tracked(), ElementsAre(1));
  // The button was tapped twice but its click is listed once, and turning back at the gate leaves
  // no event.
  EXPECT_THAT(EventsOf(1),
              ElementsAre("WidgetImpression", "WidgetClick", "PopupImpression", "PopupCTAClick", "PassParentalGate"));
  EXPECT_EQ(RowsOf(service, 1).back(), Json::parse(R"({"orvikcore_version": 34, "creative_id": 1,
      "creative_timestamp": 1767225600, "scene_name": "Home", "referrer_game_id": 1, "extra_data": "6",
      "creative_event_name": "PassParentalGate"})"));
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Creatives, AnInstalledGameStartsWithoutTheGate) {
  // Of games 6 and 4 only the second is installed, so the filter has to pass over the first in the
  // list.
  Json record = Record(9, {{"hasPopup", false}, {"ctaType", "popup"}, {"filter", "Installed"}});
  record["games"].push_back({{"gameId", 4}, {"assets", record["games"][0]["assets"]}});
  Show({Item("CrossPromotion", record)});
  EXPECT_EQ(game.Find("Visible/Logo"), nullptr);
  Tap("CreativeWidgetCrossPromotion");
  EXPECT_THAT(game.opened, ElementsAre("package:com.orvikgames.train"));
  EXPECT_THAT(EventsOf(9), ElementsAre("WidgetImpression", "WidgetClick"));
  // Without a gate the tap itself is what counts as acting on the creative.
  EXPECT_THAT(Tracked(), ElementsAre(9));
}

TEST_F(Creatives, ABundleLeadsToItsStorePageOrItsOwnPageWhereItIsSold) {
  Tap("CreativeWidgetBundleCrossPromotion");
  EXPECT_EQ(TextOf("CTA/Caption"), "Get them all!");
  Tap("Frame/CTA");
  PassGate();
  // The gate was passed but led nowhere, so the pop-up has to stay and nothing may be tracked.
  EXPECT_EQ(game.CountLogged("gameBundle is null!"), 1) << "bundles are not sold on Android";
  EXPECT_EQ(OpenPopup(), 2);
  EXPECT_THAT(Tracked(), IsEmpty());

  Library::LibraryData catalogue;
  catalogue.games.push_back({.id = 1000001, .platforms = {.googlePlay = {.storeUrl = "https://store.example/box"}}});
  // With a store page in the catalogue, the very same tap now opens it, closes the pop-up and is
  // tracked.
  Library::LibraryDataManager::Instance->CurrentData() = catalogue;
  Tap("Frame/CTA");
  PassGate();
  EXPECT_THAT(game.opened, ElementsAre("https://store.example/box"));
  EXPECT_EQ(OpenPopup(), 0);
  EXPECT_THAT(Tracked(), ElementsAre(2));

  EndSession();
  // The session end brings a pop-up of its own, which has to go before the widget can be tapped.
  Tap("Frame/Close");
  Tap("CreativeWidgetBundleCrossPromotion");
  EXPECT_TRUE(game.IsOpen("CreativeLibraryGameBundleWindow_Landscape"));
}

TEST_F(Creatives, ADismissedPopupBringsItsWidgetBackAndARatingIsAskedForOnce) {
  Tap("CreativeWidgetRateUs");
  // A widget leaves the screen while its pop-up is open and returns when that is closed.
  EXPECT_EQ(game.Find("CreativeWidgetRateUs"), nullptr);
  EXPECT_THAT(TextOf("Frame/Body"), HasSubstr("Do you like our games?"));
  Tap("Frame/Close");
  EXPECT_EQ(TextOf("CreativeWidgetRateUs/Visible/Caption"), "Rate us");

  Tap("CreativeWidgetRateUs");
  Tap("Frame/CTA");
  PassGate();
  Tap("RateUs/Panel/Close");
  // The widget was tapped twice and its pop-up opened twice, yet each event name appears once.
  EXPECT_THAT(EventsOf(3), ElementsAre("WidgetImpression", "WidgetClick", "PopupImpression", "PopupCloseClick",
                                       "PopupCTAClick", "PassParentalGate"));
  // This record has another id, so what holds it back is the kind of creative and not the one
  // already answered.
  Show({Item("RateUs", Record(9))});
  EXPECT_THAT(Widgets(), IsEmpty()) << "even though the parent declined";
}

TEST_F(Creatives, TheLibraryOpensAndStaysSilentWhenThePopupWithASoundGoes) {
  Show({Item("LibraryScene", Record(9, {{"audioUrl", Sound()}}))});
  Tap("CreativeWidgetLibraryScene");
  EXPECT_EQ(game.Find("CTA/Caption"), nullptr) << "it has no text key";
  Tap("Frame/CTA");
  EXPECT_TRUE(LibraryManager::IsSceneOpen());
  EXPECT_EQ(OpenPopup(), 0);
  EXPECT_THAT(Widgets(), IsEmpty());
  // The closing pop-up gives up its hold on the music, but the library has opened by then and must
  // keep it silent.
  EXPECT_TRUE(IsMusicMuted());
  EXPECT_THAT(Tracked(), ElementsAre(9));
}

TEST_F(Creatives, ALinkPopsUpAfterAGameAndThenWaitsForItsCooldown) {
  EndSession();
  ASSERT_EQ(OpenPopup(), 5);
  Tap("Frame/CTA");
  EXPECT_THAT(game.opened, IsEmpty());
  PassGate();
  EXPECT_THAT(game.opened, ElementsAre("https://www.orvikgames.example/news"));
  EXPECT_THAT(Widgets(), ElementsAre("BottomLeft2/CrossPromotion", "BottomRight1/BundleCrossPromotion"))
      << "the game stays beside the more-games button";

  // Within the cool-down the creative falls back to its widget instead of opening by itself.
  EndSession();
  EXPECT_EQ(OpenPopup(), 0);
  EXPECT_NE(game.Find("BottomRight2/CreativeWidgetGeneric"), nullptr);
  // Takes the clock just past the cool-down, after which the pop-up opens by itself again.
  Engine::Time::Skip(61);
  EndSession();
  EXPECT_EQ(OpenPopup(), 5);
}

TEST_F(Creatives, AGamePageCountsOnlyOnceTheUserActsOnIt) {
  Show({Item("CrossPromotion", AutoPop(9, {{"hasWidget", true}}))});
  ASSERT_TRUE(game.IsOpen("CreativeLibraryGameWindow_Landscape"));
  EXPECT_THAT(Widgets(), ElementsAre("BottomLeft1/CrossPromotion"));
  // Leaving a page that opened by itself is not acting on it, so the widget has to remain for the
  // tap below.
  game.Back();
  Rest();

  Tap("CreativeWidgetCrossPromotion");
  Tap("Frame/CTA");
  ASSERT_TRUE(game.IsOpen("CreativeLibraryGameWindow_Landscape"));
  EXPECT_EQ(OpenPopup(), 0);
  // Reaching the page through the pop-up's button does not count yet; only the page's own button,
  // once the gate is passed, tracks the creative and removes its widget.
  EXPECT_THAT(Tracked(), IsEmpty());
  game.Find("CreativeLibraryGameWindow_Landscape")->Invoke("OnCTAButtonClick");
  PassGate();
  EXPECT_THAT(Tracked(), ElementsAre(9));
  EXPECT_THAT(Widgets(), IsEmpty());
}

TEST_F(Creatives, AGamePageAndItsQueueStayBehindWithTheirScene) {
  Show({Item("CrossPromotion", AutoPop(9)), Item("CustomUrl", AutoPop(10))});
  ASSERT_TRUE(game.IsOpen("CreativeLibraryGameWindow_Landscape"));
  game.Load("Select");
  Rest();
  // The second creative was still queued when the scene changed, so this also fails if it opens in
  // the new scene.
  EXPECT_FALSE(WindowManager::Instance->AreThereAnyVisibleWindows());
  EXPECT_FALSE(IsMusicMuted());
}

TEST_F(Creatives, AWidgetShowsInEveryAreaAndCoversNoButton) {
  const std::vector<Json> items = WidgetsInEveryArea();
  const auto checkAfter = [&](void (Promoted::*arrive)()) {
    // Blanked before each arrival, so the scene holds only the eight widgets sent below.
    service.SetFields("analytics_event", {{"creative_data", ""}});
    (this->*arrive)();
    SendCreatives(Reply(items));
    Rest();
    EXPECT_EQ(Widgets().size(), items.size());
    for (const CreativeView* view : Engine::Scenes::FindAll<CreativeView>()) {
      const Engine::Node& widget = view->GetNode();
      for (const Engine::Button* button : Engine::Scenes::FindAll<Engine::Button>()) {
        const Engine::Node& other = button->GetNode();
        // A widget can be a button itself, so it is left out of the comparison with its own
        // rectangle.
        EXPECT_TRUE(&other == &widget || !other.WorldRect().Overlaps(widget.WorldRect()))
            << widget.Parent()->Name() << " covers " << other.Name();
      }
    }
  };
  checkAfter(&Promoted::ComeHome);
  checkAfter(&Promoted::EndSession);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

struct WidgetsOnHome : Creatives, testing::WithParamInterface<std::pair<int, int>> {
  // The parameter is already set when the fixture is constructed, so the game can start with that
  // screen size.
  WidgetsOnHome() : Creatives(GetParam().first, GetParam().second) {}
};

TEST_P(WidgetsOnHome, LeaveTheChefsAndTheButtonsFree) {
  const std::vector<Json> items = WidgetsInEveryArea();
  Show(items);
  // Without this check the loops below would pass with no widget on screen.
  ASSERT_EQ(Widgets().size(), items.size());

  // The counter hides the chefs' feet.
  const float counterTop = CloudPlay::BoundsOf(*game.Find("Counter")).max.y;
  std::vector<std::pair<std::string, Engine::Rect>> others;
  for (const char* chef : {"LeftHost", "RightHost"}) {
    Engine::Rect seen = CloudPlay::BoundsOf(*game.Find(chef));
    // Only the part above the counter is kept: with a counter top at 300, a chef reaching from 100
    // to 700 would count from 300 to 700.
    seen.min.y = std::max(seen.min.y, counterTop);
    others.emplace_back(chef, seen);
  }
  for (const Engine::Button* button : Engine::Scenes::FindAll<Engine::Button>()) {
    const Engine::Node& node = button->GetNode();
    // Buttons inside a creative are skipped, as a widget would otherwise be found to cover itself.
    if (!node.GetInParents<CreativeView>()) others.emplace_back(node.Name(), CloudPlay::BoundsOf(node));
  }
  const Engine::Rect screen{{0, 0}, Engine::Vec2(GetParam().first, GetParam().second)};
  for (const CreativeView* view : Engine::Scenes::FindAll<CreativeView>()) {
    const Engine::Rect widget = CloudPlay::BoundsOf(view->GetNode());
    const std::string& area = view->GetNode().Parent()->Name();
    // The part within the screen equals the whole rectangle only if nothing sticks out over an
    // edge.
    EXPECT_EQ(widget.Intersection(screen), widget) << area;
    for (const auto& [name, other] : others) EXPECT_FALSE(widget.Overlaps(other)) << area << " covers " << name;
  }
}

// Three landscape and three portrait shapes, from 4:3 to the long 20:9, because the room beside
// the chefs changes with the shape.
INSTANTIATE_TEST_SUITE_P(Shapes, WidgetsOnHome,
                         testing::Values(std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080},
                                         std::pair{768, 1024}, std::pair{720, 1280}, std::pair{540, 1200}));

TEST_F(Creatives, QueuedPopupsOfOneKindFollowEachOtherUntilOneIsActedOn) {
  const Json sound = {{"audioUrl", Sound()}};
  Show({Item("CustomUrl", AutoPop(11, sound)), Item("CustomUrl", AutoPop(12, sound)), Item("CustomUrl", AutoPop(13))});
  ASSERT_EQ(OpenPopup(), 11);
  Tap("Frame/Close");
  ASSERT_EQ(OpenPopup(), 12);
  EXPECT_TRUE(IsMusicMuted()) << "the first one's end must not cut into the second one's sound";
  // Closing a pop-up lets the next one follow, while acting on one ends the queue, so the third
  // must leave no event at all.
  Tap("Frame/CTA");
  PassGate();
  EXPECT_EQ(OpenPopup(), 0);
  EXPECT_THAT(EventsOf(13), IsEmpty());
}

TEST_F(Creatives, AnAutoPopThatOpensNothingIsNotCountedAndOneBeyondTheLimitGetsItsWidget) {
  // With a limit of one, the first two cannot open, for want of a bundle and of a frame picture,
  // and must not use the limit up. The third takes it, and the fourth is left with its widget.
  Show({Item("BundleCrossPromotion", AutoPop(11)), Item("CustomUrl", AutoPop(12, {{"popupFrameUrl", ""}})),
        Item("CustomUrl", AutoPop(13)), Item("RateUs", AutoPop(14, {{"hasWidget", true}}))},
       1);
  EXPECT_EQ(game.CountLogged("gameBundleId == 0"), 1);
  EXPECT_EQ(OpenPopup(), 13);
  EXPECT_THAT(Widgets(), ElementsAre("BottomLeft1/RateUs"));
  for (const int id : {11, 12, 13}) {
    // The status is stored only for the pop-up that really opened; storing it for the others would
    // start a cool-down for something nobody saw.
    EXPECT_EQ(Settings::HasKey(fmt::format("OrvikCore_Creative_Base_Status_{}_0", id)), id == 13) << id;
  }
}

TEST_F(Creatives, AWidgetStaysWhenItsTapLeadsNowhere) {
  // The first widget's pop-up lacks the picture of its close button and so must not open. The
  // second has no pop-up and an address that is not a web page, with its scheme in capitals.
  Show({Item("CustomUrl", Record(11, {{"closeButtonImageUrl", ""}})),
        Item("CustomUrl",
             Record(12, {{"widgetAreaTypeOrder", 2}, {"hasPopup", false}, {"url", "FILE:///etc/passwd"}}))});
  Tap("BottomLeft1/CreativeWidgetGeneric");
  Tap("BottomLeft2/CreativeWidgetGeneric");
  PassGate();
  EXPECT_THAT(game.opened, IsEmpty());
  EXPECT_THAT(Widgets(), ElementsAre("BottomLeft1/Generic", "BottomLeft2/Generic"));
  EXPECT_THAT(Tracked(), IsEmpty());
}

TEST_F(Creatives, SlowPicturesHoldAWidgetBackAndEndAPopup) {
  Testing::LoopbackServer slow;
  slow.Hold();
  EmptyHome();
  // The held answer is not a picture either, so the frame stays unusable even after the server
  // lets go.
  const Json frame = {{"popupFrameUrl", slow.Serve("/frame.png", "no picture")}};
  SendCreatives(Reply({Item("RateUs", Record(11, frame)), Item("CustomUrl", AutoPop(12, frame))}));
  // The two waits lie on either side of three seconds: at 2.8 the pop-up still shows its loading
  // circle, at 3.2 it has given up.
  game.Wait(2.8);
  EXPECT_EQ(OpenPopup(), 12);
  EXPECT_NE(game.Find("CreativePopupGeneric/LoadingCircle"), nullptr);
  game.Wait(0.4);
  EXPECT_EQ(OpenPopup(), 0);

  // The widget's own pictures come from elsewhere, so it appears although the frame of its pop-up
  // is still held.
  ASSERT_TRUE(game.SettleUntil([&] { return !EventsOf(11).empty(); }));
  game.Tap("CreativeWidgetRateUs");
  EXPECT_EQ(OpenPopup(), 0);
  slow.Release();
  Rest();
  // The tap came before the pop-up was ready, so it must neither open anything nor be reported as
  // a click.
  EXPECT_THAT(EventsOf(11), ElementsAre("WidgetImpression"));
  EXPECT_THAT(EventsOf(12), IsEmpty());
}

TEST_F(Creatives, AnOfferCountsDownAndGoesAndItsOpenGateStillCounts) {
  Show({Item("CrossPromotion", Record(11, {{"offerDuration", 90000}, {"ctaType", "Popup"}})),
        Item("RateUs", Record(12, {{"widgetAreaTypeOrder", 2}}))});
  // 90000 seconds are 25 hours, shown as "1.01:00:00". The second form, "1.00:59:5" and one more
  // digit, allows for up to ten seconds having passed.
  EXPECT_THAT(TextOf("Offer/Time"), testing::MatchesRegex("1\\.0(1:00:00|0:59:5.)"));
  Tap("CreativeWidgetCrossPromotion");
  Tap("Frame/CTA");
  // The offer runs out while the gate is open: its pop-up and widget go, but the gate stays.
  Engine::Time::Skip(90000);
  Rest();
  EXPECT_EQ(OpenPopup(), 0);
  EXPECT_THAT(Widgets(), ElementsAre("BottomLeft1/RateUs"));

  game.Load("Select");
  // The gate outlives even the change of scene, and passing it still opens the game and tracks the
  // creative.
  PassGate();
  EXPECT_EQ(game.opened.size(), 1u);
  EXPECT_THAT(Tracked(), ElementsAre(11));
  EXPECT_THAT(EventsOf(11), testing::Contains("PassParentalGate"));
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Creatives, GamesRotateInTheOrderOfTheTopTenWithoutTheFeaturedOne) {
  Library::LibraryData& catalogue = Library::LibraryDataManager::Instance->CurrentData();
  catalogue.top10Games = {103, 107};
  Json games;
  // The filter drops the installed game 1 and the featured game is left out too, so 107, 103 and
  // 109 remain.
  for (const int id : {107, catalogue.GetFeaturedGame()->id, 103, 1, 109}) games.push_back({{"gameId", id}});
  const Json record =
      Record(9, {{"games", games}, {"orderBy", "Downloads"}, {"filter", "Uninstalled"}, {"rotationInterval", 100}});
  // Each call parses a new model, so the turn has to be remembered in Settings and not in the
  // model.
  const auto chosenAfter = [&](double seconds) {
    Engine::Time::Skip(seconds);
    const auto model = CreativeParser::Parse(Reply({Item("crosspromotion", record)}))->at(0);
    return model->DataAs<Serializable::CrossPromotionData>()->GetGameToShow()->id;
  };
  // The calls run from left to right, at 0, 99, 100, 200 and 300 seconds. Each full 100 moves one
  // game on, and 103 comes before 107 as in the top ten, although the record names them the other
  // way round.
  EXPECT_THAT((std::vector{chosenAfter(0), chosenAfter(99), chosenAfter(1), chosenAfter(100), chosenAfter(100)}),
              ElementsAre(109, 109, 103, 107, 109));

  // An index below zero with a time far ahead, and text that is not JSON, both have to lead to the
  // same game as no state at all.
  for (const char* state : {R"({"lastGameIndex": -2, "lastGameSetTime": 9000000000})", "]"}) {
    Settings::SetString("OrvikCore_Creative_CrossPromotion_Status_9_0", state);
    EXPECT_EQ(chosenAfter(0), 109) << state;
  }
}

TEST_F(Creatives, BaseDataGivesTheFirstTextAndTheLastPeriod) {
  CreativeBaseData data;
  // Before any texts are loaded a missing key gives an empty text; once there are some, it gives
  // the fall-back or, without one, the key itself.
  EXPECT_EQ(data.GetLocalizationText("a"), "");
  ASSERT_TRUE(Engine::FromJson(R"({"localizationTexts": [{"key": "a", "value": "1"}, {"key": "a", "value": "2"}],
      "conversionPeriods": [{"creativeType": "rateus", "period": 5}, {"creativeType": "RateUs", "period": 7}]})",
                               data));
  // Where a key occurs twice, the first text wins, whereas for periods the last entry does.
  EXPECT_EQ(data.GetLocalizationText("a"), "1");
  EXPECT_EQ(data.GetLocalizationText("b", "fall-back"), "fall-back");
  EXPECT_EQ(data.GetLocalizationText("b"), "b");
  EXPECT_EQ(data.GetConversionPeriod(CreativeType::RateUs), 7);
  // A kind that the data does not mention gets the default period of 300.
  EXPECT_EQ(data.GetConversionPeriod(CreativeType::CustomUrl), 300);
}

TEST_F(Creatives, AManualVideoWaitsForItsButtonAndIsRewoundWithItsView) {
  const CreativeModelPtr model = game.Find<CreativeView>()->MyModel();
  CreativeManager::Instance->CreateVideoPlayerForCreativeModel(model, service.Url() + "/trailers/rocket.mp4", true);
  // A reference that turns null once the player is gone, which the end of the test relies on.
  const Engine::Ref player = CreativeManager::Instance->GetVideoPlayerForCreativeModel(model);
  Engine::Node* view = Engine::Template::Parse(R"({"size": [400, 300],
      "components": {"RawImage": {}, "CreativeVideoComponent": {"playVideoButton": "Start"}},
      "children": [{"name": "Start", "active": false, "size": [90, 90],
                    "components": {"Image": {}, "Button": {"onClick": "OnPlayVideoButtonClick"}}}]})",
                                               "test")
                           ->Instantiate(game.Find("HomeButtonsCanvas"));
  view->Get<CreativeVideoComponent>()->Init(player, true);
  Rest();
  // The player exists and is attached, but in manual mode it must not move before the button is
  // tapped.
  EXPECT_EQ(player->Frame(), 0);
  Tap(view->Name() + "/Start");
  EXPECT_GT(player->Frame(), 0);

  view->Destroy();
  Rest();
  // Destroying the view rewinds the player without destroying it; that happens only when the scene
  // is left.
  EXPECT_EQ(player->Frame(), 0);
  game.Load("Select");
  game.Step();
  EXPECT_EQ(player, nullptr);
}

TEST_F(Creatives, HostileRepliesNeverKeepTheChildFromPlaying) {
  // Close to the largest float, so adding to such an offset can overflow; the close button must
  // still be within reach.
  const Json far = {{"x", 3e38}, {"y", -3e38}};
  const auto one = [](const char* type, const Json& record) { return Reply({Item(type, record)}); };
  // An empty error asks for no particular message, only that the child can go on playing.
  const struct {
    std::string text, error;
  } cases[] = {
      {"[1, 2", "CreativeResponseData"},
      {R"({"list": 7, "baseData": []})", "CreativeResponseData"},
      {R"({"list": [null], "maxAutoPopsAmount": -5})", "creativeDataItem is null!"},
      {R"({"list": [{}]})", "Bad CreativeType!"},
      {one("PlayNext", Record(9)), "No case found for creativeType[PlayNext]"},
      {one("77", Record(9)), "No case found for creativeType[77]"},
      {one("RateUs", Record(9, {{"id", "nine"}})), "RateUsData"},
      {one("RateUs", Record(9, {{"widgetAreaType", "Middle"}})), "Failed to parse widgetAreaTypeString[Middle]"},
      {one("RateUs", Record(9, {{"widgetAreaType", "44"}, {"widgetAreaTypeOrder", -1}})), ""},
      {Reply({Item("RateUs", Record(9)), Item("RateUs", Record(9))}), "in this area! key[(BottomLeft, 1)]"},
      {one("CrossPromotion", AutoPop(9, {{"games", Json::array()}})), ""},
      {one("CrossPromotion", AutoPop(10, {{"games", {nullptr, {{"gameId", 6}}}}})), "game == null"},
      {one("CrossPromotion", AutoPop(11, {{"games", {{{"gameId", -4}}}}, {"rotationInterval", -HUGE_NUMBER}})),
       "gameId[-4]"},
      {one("CrossPromotion", Record(12, {{"games", {{{"gameId", 6}}}}})), "widgetUrl is null or empty! gameId[6]"},
      {one("CustomUrl", AutoPop(13, {{"popupFrameUrl", "file:///etc/passwd"}, {"audioUrl", "file:///dev/zero"}})), ""},
      {one("CustomUrl",
           AutoPop(14, {{"audioUrl", Picture("close")}, {"closeButtonOffset", far}, {"ctaButtonOffset", far}})),
       "audioClip is null!"},
      {one("RateUs", AutoPop(15, {{"offerDuration", HUGE_NUMBER},
                                  {"autoPopCooldown", HUGE_NUMBER},
                                  {"popupTextKey", "{0}"},
                                  {"popupTextFallback", "<size=9999>{}" + std::string(3000, 'w')}})),
       ""},
      {one("CustomUrl", Record(16, {{"widgetFrameUrl", Picture("news_popup")},
                                    {"widgetAreaTypeOrder", 2},
                                    {"offerDuration", -HUGE_NUMBER}})),
       ""},
  };
  for (const auto& hostile : cases) {
    SCOPED_TRACE(hostile.text.substr(0, 200));
    EmptyHome();
    SendCreatives(hostile.text);
    Rest();
    if (!hostile.error.empty()) EXPECT_GE(game.CountLogged(hostile.error), 1) << testing::PrintToString(game.Errors());
    // Not every reply opens a pop-up, but one that does must be possible to close before Play is
    // tapped.
    if (OpenPopup() != 0) Tap("Frame/Close");
    EXPECT_FALSE(IsMusicMuted());
    game.Tap("Screen/Play");
    ASSERT_TRUE(game.WaitForScene("Select", 3));
    game.Wait(1);
  }
  // Checked once for all the replies: none of them may have opened anything outside the game.
  EXPECT_THAT(game.opened, IsEmpty());
}

}  // namespace
}  // namespace OrvikCore::Creative
