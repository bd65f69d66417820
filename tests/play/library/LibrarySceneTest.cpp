/*
 * Plays through the library as a player would and checks what is shown, heard, opened and
 * reported. The scene has a featured game with a video on top, rows of tiles below it and a page
 * for a single game, whose button leads through the parental gate to the store. Tests usually
 * publish a changed catalogue on the home screen and then open the library, which builds its rows
 * from it. Some repeat their steps on several screen sizes, and the last one runs without a
 * service, on what the game brings along.
 */
#include "device/Platform.h"
#include "engine/video/VideoPlayer.h"
#include "framework/files/FileManager.h"
#include "library/creative/data/CrossPromotionData.h"
#include "library/pages/CreativeLibraryGameWindow.h"
#include "library/sections/LibraryGameItem.h"
#include "library/sections/LibraryGamesScroll.h"
#include "library/tracking/LibraryTrackingManager.h"
#include "tests/play/library/LibraryPlay.h"
#include "tests/support/OtherApp.h"

namespace OrvikCore::Library {
namespace {

using Engine::Screen;
using Engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

class LibraryScene : public Testing::LibraryPlay {
 protected:
  // Takes the first player found below the rows, so the library has to be open.
  static Engine::VideoPlayer& FeaturedVideo() { return *Find("Rows")->GetInChildren<Engine::VideoPlayer>(); }
  static Engine::Node* Picture(int row, int place) { return Tile(row, place)->Find("Card/Picture"); }

  /// By shares of the screen's height, and without a fling.
  void ScrollDown(float screens) const {
    // Grips near the edge that the drag moves away from: a scroll of 0.9 runs from 0.05 to 0.95 of
    // the height, one of -0.9 the other way, and both stay on the screen.
    const Vec2 grip = Screen::Size() * Vec2(0.5f, screens > 0 ? 0.05f : 0.95f);
    game->Down(grip);
    game->MoveTo(grip + Vec2(0, screens * Screen::Size().y), 10);
    // Holding still before letting go takes the speed out of the drag.
    game->Wait(0.4);
    game->Up();
    game->Settle();
  }

  // Goes through the manager and not a tile, so a game that is out of sight, or unknown, can be
  // asked for as well.
  void ShowPage(int gameId) const {
    LibraryManager::Instance->ShowGameWindow(gameId, 7);
    Rest();
  }
};

TEST_F(LibraryScene, LeadsFromTheHomeButtonThroughTheGateToTheStore) {
  Start();
  game->Wait(1);
  EXPECT_TRUE(Find("MoreGamesButton/Picture")->Get<Engine::Image>()->GetSprite()->path.empty()) << "the downloaded one";
  TapMoreGames();
  EXPECT_FALSE(IsGameAudible());
  EXPECT_TRUE(FeaturedVideo().IsPlaying());
  EXPECT_FALSE(Find("Screen/Cover"));
  // Long enough for the featured video to be seen to its end, which gives the FullVideoView row
  // below.
  game->Wait(6);

  // The page is opened and closed twice, yet the rows below have one click, one impression and one
  // close for game 2: a repetition in the same visit is not reported again.
  for (int visit = 0; visit < 2; ++visit) {
    game->Tap("Play");
    EXPECT_FALSE(FeaturedVideo().IsPlaying());
    game->Tap("Panel/Close");
    EXPECT_TRUE(FeaturedVideo().IsPlaying());
  }
  game->Tap(Tile(1, 0));
  EXPECT_EQ(TextOf("CTA/Label"), "Get it!");
  game->Tap("CTA");
  // The button by itself opens nothing; the store has to wait for the gate.
  EXPECT_THAT(game->opened, IsEmpty());
  game->PassGate();
  EXPECT_THAT(game->opened, ElementsAre(HasSubstr("details?id=com.orvikgames.bakery")));

  // Unordered, because requests may overtake each other, but exact in number. Section -1 marks the
  // featured game, 1 the row in which game 7 was tapped.
  EXPECT_THAT(LibraryRows(),
              testing::UnorderedElementsAre(
                  testing::MatchesRegex("WidgetImpression OpenScene .* 2 Home"),
                  testing::MatchesRegex("WidgetClick OpenScene .* 2 Home"),
                  "FeaturedImpression CrossPromotion -1 2 Home", "FullVideoView CrossPromotion -1 2 Home",
                  "FeaturedClick CrossPromotion -1 2 Home", "GamePageImpression CrossPromotion -1 2 Home",
                  "GamePageCloseClick CrossPromotion -1 2 Home", "GamePageImpression CrossPromotion 1 7 Home",
                  "GamePageCTAClick CrossPromotion 1 7 Home", "PassParentalGate CrossPromotion 1 7 Home"));

  game->Back();
  EXPECT_TRUE(game->WaitForScene("Home", 0.2)) << "the back key closes the whole library";
  EXPECT_TRUE(IsGameAudible());
  EXPECT_THAT(game->Errors(), IsEmpty());
}

TEST_F(LibraryScene, PicturesLoadInSightAndAreReleasedOutOfIt) {
  Start();
  TapMoreGames();
  EXPECT_TRUE(ShowsPicture(Picture(1, 0)));
  EXPECT_FALSE(ShowsPicture(Picture(1, 8)));
  EXPECT_FALSE(ShowsPicture(Picture(3, 0)));

  ScrollDown(0.9f);
  EXPECT_TRUE(game->SettleUntil([] { return ShowsPicture(Picture(3, 0)); }));
  EXPECT_FALSE(FeaturedVideo().IsPlaying());
  // A weak pointer watches the texture without keeping it alive. It must survive the moment after
  // scrolling away and be gone two seconds later, so the release is delayed and not immediate.
  const std::weak_ptr<Engine::Texture> texture = Picture(3, 0)->Get<Engine::Image>()->GetSprite()->texture;
  ScrollDown(-0.9f);
  EXPECT_TRUE(FeaturedVideo().IsPlaying());
  EXPECT_FALSE(texture.expired());
  game->Wait(2);
  EXPECT_TRUE(texture.expired());
  EXPECT_TRUE(ShowsPicture(Picture(1, 0)));

  // Pulls the fourth tile to the place of the first, which moves the row by three places and
  // brings the seventh into sight.
  game->Drag(game->CenterOf(Tile(1, 3)), game->CenterOf(Tile(1, 0)));
  EXPECT_TRUE(game->SettleUntil([] { return ShowsPicture(Picture(1, 6)); }));
  EXPECT_FALSE(Find("Panel")) << "a drag is no tap";
}

TEST_F(LibraryScene, RowsShowTitlesBadgesRanksAndInstalledGames) {
  Start();
  TapMoreGames();
  const auto spriteOf = [](int row, int place, const char* path) {
    const auto& sprite = Tile(row, place)->Find(path)->Get<Engine::Image>()->GetSprite();
    return sprite ? sprite->name : "";
  };
  // Row 0 is the featured game, so this first section appears as row 1 and its fourth game, 3, is
  // Tile(1, 3).
  EXPECT_THAT(Data().regularStructure.sections[0].Games(), ElementsAre(7, 6, 8, 3, 11, 4, 2, 9, 10, 12));
  EXPECT_EQ(TextOf("NumberedGamesScroll/Title"), "Top 10 in the world");
  // The rank is the place plus one, so the tile at place 9 shows 10.
  EXPECT_EQ(spriteOf(2, 9, "Number"), "10");
  EXPECT_EQ(spriteOf(1, 0, "Card/Badge"), "badge_top10");
  EXPECT_EQ(spriteOf(1, 1, "Card/Badge"), "badge_choice");
  EXPECT_EQ(spriteOf(1, 3, "Card/Badge"), "badge_new");
  EXPECT_FALSE(Tile(2, 0)->Find("Card/PlayMark")->IsActive());
  EXPECT_TRUE(Tile(2, 1)->Find("Card/PlayMark")->IsActive());
}

TEST_F(LibraryScene, HebrewTextsRunFromRightToLeft) {
  Start();
  Json catalogue = Catalogue();
  // Every catalogue text becomes the same three letters, so whichever text a label shows, it must
  // hold them in reverse order.
  for (Json& text : catalogue["localizationTexts"]) text["value"] = "אבג";
  Publish(catalogue.dump());
  TapMoreGames();
  game->Tap(Tile(1, 0));
  const auto labels = Engine::Scenes::FindAll<Engine::Text>();
  // Without labels the loop below would check nothing and pass.
  ASSERT_FALSE(labels.empty());
  for (const Engine::Text* label : labels) EXPECT_EQ(label->GetText(), "גבא") << label->GetNode().Name();
}

TEST_F(LibraryScene, AReusedPageKeepsNothingOfThePreviousGame) {
  Start();
  Json catalogue = Catalogue();
  // Index 4 is game 5. Without a cover and an icon of its own, any picture on its page could only
  // be left over from another game.
  catalogue["games"][4]["coverPhotoUrl"] = catalogue["games"][4]["iconUrl"] = "";
  Publish(catalogue.dump());
  TapMoreGames();
  ShowPage(3);
  // The reference stays in use while other games are shown, which works because the page and its
  // player are used again and not rebuilt.
  const Engine::VideoPlayer& video = *Find("Panel/Screen/Video")->Get<Engine::VideoPlayer>();
  EXPECT_TRUE(video.IsPlaying());
  EXPECT_FALSE(Find("Panel/Screen/Cover"));
  game->Tap("Panel/Screen/Mute");
  // Muting on the page must reach the featured video behind it too.
  EXPECT_TRUE(video.IsMuted() && FeaturedVideo().IsMuted());

  game->Tap("Panel/Close");
  // There is no wait before the next page, so the cover of game 8 is still loading when game 5
  // takes over and must be dropped when it arrives.
  LibraryManager::Instance->ShowGameWindow(8, 7);
  ShowPage(5);
  EXPECT_FALSE(video.IsPrepared());
  EXPECT_FALSE(ShowsPicture(Find("Panel/Screen/Cover"))) << "the late cover of game 8";
  EXPECT_FALSE(ShowsPicture(Find("Panel/Icon/IconPicture")));
  EXPECT_EQ(Find("Items")->ChildCount(), 3);

  ShowPage(13);
  EXPECT_EQ(TextOf("CTA/Label"), "Coming soon");
  EXPECT_TRUE(ShowsPicture(Find("Panel/Screen/Cover")));
  // An unknown game closes the open page, and the featured video goes on.
  ShowPage(404);
  EXPECT_FALSE(Find("Panel"));
  EXPECT_TRUE(FeaturedVideo().IsPlaying());
}

TEST_F(LibraryScene, OverAnotherSceneItClosesOnceAndOutlivesItsCatalogue) {
  Start();
  const Engine::Ref<Engine::Scene> home = &Engine::Scenes::Active();
  // Additive loading keeps the home scene underneath. The second request comes before the first
  // has settled and is refused with one log line, even though it asks for another mode.
  LibraryManager::OpenScene(LibraryType::Regular, Engine::LoadMode::Additive);
  LibraryManager::OpenScene(LibraryType::Regular, Engine::LoadMode::Single);
  Rest();
  game->Tap(Tile(1, 0));
  game->Tap("CTA");
  // The new catalogue no longer holds the game whose gate is open. The answer must still lead to
  // the store of that game.
  Publish(R"({"dateModified": "empty"})");
  game->PassGate();
  EXPECT_THAT(game->opened, ElementsAre(HasSubstr("bakery")));

  ShowPage(1);
  game->Tap("CTA");
  // The button may have closed the scene already, so the instance is checked first. Closing twice
  // must leave the home scene as the one that is loaded.
  if (LibraryManager::Instance) LibraryManager::Instance->CloseScene();
  game->Step(3);
  EXPECT_THAT(Engine::Scenes::Loaded(), ElementsAre(home.Get())) << "this game's own page leads back into it";
  EXPECT_FALSE(LibraryManager::IsSceneOpen());
  EXPECT_EQ(game->CountLogged("Library is already open!"), 1);
}

TEST_F(LibraryScene, AGateAnsweredAfterTheSceneHasGoneStillCounts) {
  Start();
  TapMoreGames();
  game->Tap("Play");
  game->Tap("CTA");
  // The library is gone before the gate is answered. Both the report and the stored conversion
  // must be made without it.
  game->Load("Home");
  game->PassGate();
  EXPECT_THAT(LibraryRows(), Contains(testing::StartsWith("PassParentalGate CrossPromotion -1 2")));
  std::string file;
  FileManager::Instance->TryLoadSharedTextFile(LibraryTrackingManager::CONVERSION_TRACKING_FILE_NAME, file);
  EXPECT_THAT(file, HasSubstr(R"("targetGameId":2)"));
}

TEST_F(LibraryScene, OffAndroidABundleHasATileAndAPage) {
  // Has to come before the start, since bundles are left out on Android.
  Device::SetPlatform(Device::EDITOR_BUILD);
  Start();
  Json catalogue = Catalogue();
  catalogue["games"].back()["platforms"]["googlePlay"]["storeUrl"] = "https://store.example/box";
  // The id 9 given here returns in the reported row, which shows that the report names the section
  // by its id and not by its position.
  catalogue["regularStructure"]["sections"][0] = {{"id", 9}, {"titleTextKey", "section_new"}, {"games", {5, 1000001}}};
  Publish(catalogue.dump());
  TapMoreGames();
  game->Tap(Tile(1, 0));
  Rest();
  ASSERT_EQ(Find("Items")->ChildCount(), 4);
  EXPECT_TRUE(ShowsPicture(Find("Items")->Child(3)->Find("IconPicture")));
  game->Tap("CTA");
  game->PassGate();
  EXPECT_THAT(game->opened, ElementsAre("https://store.example/box"));
  EXPECT_THAT(LibraryRows(), Contains("PassParentalGate BundleCrossPromotion 9 1000001 Home"));
}

class Limits : public LibraryScene, public testing::WithParamInterface<std::pair<int, int>> {};

// A portrait tablet has a spacing above the sections, which is no row.
TEST_P(Limits, LeaveOutTheSameOnEveryScreenAndSayItOnce) {
  Device::SetPlatform(Device::EDITOR_BUILD);
  Start({.width = GetParam().first, .height = GetParam().second});
  const Json published = Catalogue();
  const struct {
    int sections, tiles, skills, members;
    std::vector<std::string> lines;
  } cases[] = {
      {29, 60, 12, 12, {}},
      {31,
       62,
       13,
       14,
       {"Too many games in a section! sectionId[1] maxTiles[60] leftOut[2]",
        "Too many sections! maxRows[30] leftOut[2]", "Too many skills! gameId[3] maxItems[12] leftOut[1]",
        "Too many games in a bundle! gameBundleId[1000001] maxItems[12] leftOut[2]"}},
  };
  for (const auto& limits : cases) {
    SCOPED_TRACE(limits.sections);
    Json catalogue = published;
    // Gives each case a version mark of its own; with the mark from Catalogue() both would claim
    // to be the same catalogue.
    catalogue["dateModified"] = std::to_string(limits.sections);
    Json& games = catalogue["games"];
    // Searches anew on each call, because adding games can move the elements and leave an earlier
    // reference dangling. The id must exist, as the result is not checked.
    const auto gameOf = [&games](int id) -> Json& {
      return *std::ranges::find_if(games, [id](const Json& game) { return game["id"] == id; });
    };
    gameOf(1000001)["games"] = Ids(limits.members, 5);
    Ids tiles;
    // Copies of game 5 under new ids from 100 upwards. They need different ids, since of a
    // repeated game only the first entry counts.
    for (int id = 100; std::ssize(tiles) < limits.tiles; ++id) {
      games.push_back(gameOf(5));
      games.back()["id"] = id;
      tiles.push_back(id);
    }
    gameOf(3)["skills"] = Ids(limits.skills, 4);
    Json& sections = catalogue["regularStructure"]["sections"] = Json::array();
    for (int id = 1; id <= limits.sections; ++id) {
      // Only section 1 gets the long list. The others hold one game, so one complaint about tiles
      // is expected.
      sections.push_back({{"id", id}, {"titleTextKey", "section_new"}, {"games", id == 1 ? tiles : Ids{3}}});
    }
    Publish(catalogue.dump());
    // Cleared after the publishing, so the lines compared below come from showing the library and
    // the two pages.
    game->log.clear();

    TapMoreGames();
    // The complaint about skills belongs to this page, the one about members to the bundle's page
    // after it.
    ShowPage(3);
    ShowPage(1000001);
    std::vector<Engine::Node*> shown;
    for (Engine::Node* row : Find("Rows")->Children()) {
      // Keeps the rows of games and passes over the featured game and a spacing.
      if (row->Get<LibraryGamesScroll>()) shown.push_back(row);
    }
    ASSERT_EQ(shown.size(), 29);
    EXPECT_EQ(shown[0]->Find("Scroll/Viewport/Tiles")->ChildCount(), 60);
    std::vector<std::string> said;
    for (const Drive::LogLine& line : game->log) {
      if (line.text.starts_with("Too many")) said.push_back(line.text);
    }
    // Compares number and order, so a complaint that is repeated for every tile or page would fail
    // here.
    EXPECT_THAT(said, ElementsAreArray(limits.lines));
    game->Back();
    ASSERT_TRUE(game->WaitForScene("Home", 1));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Limits, testing::Values(std::pair{1920, 1080}, std::pair{768, 1024}));

class CallToAction : public LibraryScene, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // Widths the button can end with: the normal 420, the label's preferred width plus 100, or 650
  // where that sum is larger. A label 450 wide gives 550, one 600 wide would need 700 and gets
  // 650.
  enum class Fit { Stays, Widens, AtMost650 };

  /// The button grows with its label, and its font stays as it is.
  static void ExpectFitted(const Engine::Node& button, const std::string& label, Fit fit) {
    SCOPED_TRACE(label);
    const auto& text = *button.Find("Label")->Get<Engine::Text>();
    EXPECT_EQ(text.GetText(), label);
    EXPECT_EQ(text.ShownFontSize(), 64);
    const float width = button.SizeDelta().x, preferred = text.PreferredWidth();
    switch (fit) {
      case Fit::Stays: EXPECT_EQ(width, 420); break;
      case Fit::Widens:
        EXPECT_LT(width, 650);
        EXPECT_FLOAT_EQ(width, preferred + 100);
        break;
      case Fit::AtMost650:
        EXPECT_GT(preferred + 100, 650);
        EXPECT_EQ(width, 650);
        break;
    }
  }
};

TEST_P(CallToAction, WidensToItsLabelAndKeepsItsFont) {
  Start({.width = GetParam().first, .height = GetParam().second});
  Json catalogue = Catalogue();
  // Lengths chosen for the cases of Fit: the first and last widen the button, the middle one
  // exceeds the maximum.
  const std::map<std::string, std::string> texts = {{"library_featured_cta", "Schau es dir an!"},
                                                    {"library_get_cta", "Скачать бесплатно!"},
                                                    {"library_coming_soon_cta", "Bald verfügbar"}};
  for (Json& text : catalogue["localizationTexts"]) {
    // Texts without a replacement stay as they were published.
    if (const auto found = texts.find(text["key"]); found != texts.end()) text["value"] = found->second;
  }
  Publish(catalogue.dump());

  auto data = std::make_unique<Creative::Serializable::CrossPromotionData>();
  const Engine::Ref<Window> creativePage = Creative::CreativeLibraryGameWindow::Create(
      3, std::make_shared<Creative::CreativeModel>("Home", Creative::CreativeType::CrossPromotion, std::move(data)));
  Rest();
  ExpectFitted(*Find("CTA"), "Скачать бесплатно!", Fit::AtMost650);
  // Closed before the library opens, whose page has a button of the same name.
  creativePage->CloseWindow();
  game->Wait(0.3);

  TapMoreGames();
  ExpectFitted(*Find("Play"), "Schau es dir an!", Fit::Widens);
  // The page is used again, and its button never narrows.
  ShowPage(1);
  // The three games go from the narrowest button to the widest. In another order the page would
  // keep the width of an earlier, longer label and the expectations would not hold.
  ExpectFitted(*Find("Panel/CTA"), "Play!", Fit::Stays);
  ShowPage(13);
  ExpectFitted(*Find("Panel/CTA"), "Bald verfügbar", Fit::Widens);
  ShowPage(3);
  ExpectFitted(*Find("Panel/CTA"), "Скачать бесплатно!", Fit::AtMost650);
}

INSTANTIATE_TEST_SUITE_P(Screens, CallToAction, testing::Values(std::pair{1920, 1080}, std::pair{1024, 768}));

TEST(OfflineLibrary, IsWholeOnEveryKindOfScreen) {
  // Three shapes, 4:3, 16:9 and 20:9, each lying and upright. Every size gets its own process, so
  // no manager or scene is left over from the one before.
  for (const auto [width, height] :
       {std::pair{1024, 768}, {1280, 720}, {1600, 720}, {768, 1024}, {720, 1280}, {720, 1600}}) {
    Testing::InOwnProcess([=] {
      SCOPED_TRACE(fmt::format("{}x{}", width, height));
      // A plain game without the test service, so the library stays unready to the end and has to
      // show its own content.
      Testing::Play game({.width = width, .height = height});
      game.BootTo("Home");
      LibraryManager::OpenScene(LibraryType::Regular, Engine::LoadMode::Single);
      game.Wait(0.5);
      game.Tap(game.Find<LibraryGameItem>()->GetNode().Find("Card"));
      game.Wait(0.5);
      // Cover, tile, section icon and page cover must have pictures even though nothing was
      // downloaded.
      for (const char* name : {"Screen/Cover", "Card/Picture", "RegularGamesScroll/Icon", "Panel/Screen/Cover"}) {
        EXPECT_TRUE(game.Find(name)->Get<Engine::Image>()->GetSprite()) << name;
      }
      const Engine::Rect screen{{0, 0}, Screen::Size()}, panel = game.Find("Panel")->WorldRect();
      // The union equals the screen only if no edge of the panel lies outside it.
      EXPECT_EQ(screen.Union(panel), screen);
      // The row must reach the right edge of the screen, give or take one unit for rounding.
      EXPECT_NEAR(game.Find("Viewport")->WorldRect().max.x, screen.max.x, 1);
      EXPECT_FALSE(LibraryDataManager::Instance->IsReady());
      EXPECT_THAT(game.GameErrors(), IsEmpty());
    });
  }
}

}  // namespace

}  // namespace OrvikCore::Library
