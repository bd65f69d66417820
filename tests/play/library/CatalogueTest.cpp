/*
 * Runs the game against a test service and checks how the library's catalogue is fetched, stored,
 * ordered and used. Most tests start the game, change a copy of the first catalogue, publish it
 * and read the result from the data manager; publishing includes a stay in the background long
 * enough for a new request. Apps put on the simulated device before the start influence the
 * sorting, the featured game and the way a game opens. The last test walks through the library
 * with one broken or extreme catalogue after another.
 */
#include "engine/storage/Settings.h"
#include "framework/files/FileManager.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "tests/play/library/LibraryPlay.h"
#include "tests/support/OtherApp.h"

namespace OrvikCore::Library {
namespace {

using Engine::Settings;
using testing::ElementsAre;
using testing::IsEmpty;
using Keys = LibraryDataManager::Keys;

class GameCatalogue : public Testing::LibraryPlay {
 protected:
  Json LastRequest() const { return cloud.Received("get_library").back().payload["library_data"]; }
  size_t Requests() const { return cloud.Received("get_library").size(); }
  // Pictures are stored under a name derived from their address, so the address is translated
  // before the shared files are asked.
  static bool IsOnDisk(const std::string& url) {
    return FileManager::Instance->SharedTextureExists(RemoteTexturesManager::Instance->GetTextureNameForUrl(url));
  }
  static Ids Section(int index) { return Data().regularStructure.sections.at(index).Games(); }
  static int Featured() { return Data().GetFeaturedGame()->id; }
};

TEST_F(GameCatalogue, IsDownloadedOnceKeptAndDroppedByANewBuild) {
  // Each launch has its own process, so what the next one knows must come from the device folder.
  // The game is a fixture member and would outlive the block, hence the reset at its end.
  Testing::InOwnProcess([&] {
    Start();
    EXPECT_TRUE(Manager().IsReady() && Manager().ShouldSendAnalyticsEvents() && !Manager().IsGameInReview());
    EXPECT_TRUE(Manager().ShouldUserSeeNewContent());
    EXPECT_TRUE(IsOnDisk(Data().GetGame(13)->coverPhotoUrl));
    EXPECT_THAT(Testing::KeysOf(LastRequest()), ElementsAre("language_code", "country_code", "date_modified"));
    EXPECT_THAT(game->Errors(), IsEmpty());
    game.reset();
  });
  Testing::InOwnProcess([&] {
    Start({.locale = "he-IL"});
    // The changed locale is reported in the request, but the catalogue stored by the first launch
    // is still current, so the service sends none.
    EXPECT_EQ(cloud.Received("get_library").back().reply["library_json"], "ALREADY_UP_TO_DATE");
    EXPECT_EQ(LastRequest()["did_user_change_settings"], "1");
    // A stored build number that differs from the running one makes the next start take itself for
    // a new build and drop the catalogue.
    Settings::SetInt(Keys::LAST_BUILD_NUMBER, 77);
    game.reset();
  });
  // With the service refusing, nothing can replace the dropped catalogue, so the key stays absent
  // and the drop can be seen.
  cloud.Refuse("get_library", "down");
  Start();
  EXPECT_FALSE(Settings::HasKey(Keys::DATA));
  EXPECT_TRUE(Manager().IsReady());
  EXPECT_FALSE(Manager().IsGameInReview()) << "a refusal leaves the stored flags";
}

TEST_F(GameCatalogue, AResumeAsksAgainAfterHalfAnHourOrAFailedPicture) {
  Start();
  game->StayAway(600);
  EXPECT_EQ(Requests(), 1);

  const std::string oldCover = Data().GetGame(5)->coverPhotoUrl;
  Json catalogue = Catalogue();
  // Index 4 is game 5. Its new cover cannot be downloaded, which is why one second away is enough
  // for the third request, where 600 seconds brought none before.
  catalogue["games"][4]["coverPhotoUrl"] = cloud.Url() + "/media/missing.png";
  Publish(catalogue.dump());
  EXPECT_EQ(Requests(), 2);
  EXPECT_FALSE(IsOnDisk(oldCover)) << "nothing needs it any more";
  game->StayAway(1);
  EXPECT_EQ(Requests(), 3);
}

TEST_F(GameCatalogue, TheFeaturedGameRotatesPastInstalledOnes) {
  Testing::InstallApp(device.Path(), "com.orvikgames.divers");
  Testing::InstallApp(device.Path(), "com.orvikgames.newcomer");
  Start();
  Ids seen;
  // The four reads fall 0, 1700, 1900 and 3701 seconds after the start. The choice therefore turns
  // between 1700 and 1900 and again by the last read.
  for (int seconds : {0, 1700, 200, 1801}) {
    Engine::Time::Skip(seconds);
    seen.push_back(Featured());
  }
  EXPECT_THAT(seen, ElementsAre(2, 2, 4, 2));
  EXPECT_EQ(Section(0).back(), 3) << "installed games come last among the related ones";

  // An installed game that the previous catalogue did not know, and no candidate left.
  Json catalogue = Catalogue();
  catalogue["games"].push_back(
      {{"id", 14}, {"platforms", {{"googlePlay", {{"bundleId", "com.orvikgames.newcomer"}}}}}});
  // 14 and 3 are installed and 1000001 is a bundle, so nobody is left to feature and the related
  // games step in: 1 is this game, 14 is installed, 5 is taken. The first section then keeps 6 and
  // 7, with the installed 14 last.
  catalogue["regularStructure"]["featured"]["games"] = {14, 3, 1000001};
  catalogue["relatedGames"] = {1, 14, 5, 6, 7};
  catalogue["top10Games"] = {1, 2, 3};
  catalogue["top10GamesFallback"] = {1000001, 9, 8};
  Publish(catalogue.dump());
  EXPECT_THAT(Manager().GetInstalledGames(), ElementsAre(1, 3, 14));
  EXPECT_EQ(Featured(), 5);
  EXPECT_THAT(Section(0), ElementsAre(6, 7, 14));
  EXPECT_THAT(Section(1), ElementsAre(9, 8));
}

TEST_F(GameCatalogue, SortsByEachKeyInTurn) {
  Testing::InstallApp(device.Path(), "com.orvikgames.castle");
  Start();
  const Ids ids{5, 7, 9, 2, 1, 3, 4, 6};
  const auto sorted = [&](const std::vector<std::string>& names) {
    return LibraryUtils::SortGameIds(ids, LibraryUtils::ParseSortTypes(names));
  };
  // Names that are unknown, or numbers outside the known types, must leave the order as it was.
  EXPECT_EQ(sorted({"None", "nonsense", "77"}), ids);
  // Names are read without regard to case. 9 and 1 are installed and move forward in their given
  // order; the other six keep theirs.
  EXPECT_THAT(sorted({"INSTALLED", "Uninstalled"}), ElementsAre(9, 1, 5, 7, 2, 3, 4, 6));
  const Ids shuffled = sorted({"UninstalledRandom"});
  // The installed 9 and 1 end up last in both sorts, so the two results can differ just in the six
  // games before them.
  EXPECT_THAT(Ids(shuffled.end() - 2, shuffled.end()), ElementsAre(9, 1));
  EXPECT_NE(shuffled, sorted({"Uninstalled"}));
}

TEST_F(GameCatalogue, OpeningAGameAnswersOnceAndFallsBackOnTheStore) {
  Testing::InstallApp(device.Path(), "com.orvikgames.rocket");
  auto unlaunchable = Testing::PhoneOptions(device.Path(), "com.orvikgames.divers");
  unlaunchable.launchCommand.clear();
  (void)Device::DesktopPhone(unlaunchable);
  Start();

  // Tells what happened as a string. No answer straight after the call means that the gate is
  // waiting; each answer adds a word, so a second one would show, and the last opened address
  // follows.
  const auto open = [&](int gameId, const LibraryDataManager::AppContent& content, bool passesGate) {
    std::string story;
    game->opened.clear();
    Manager().OpenGame(gameId, true, content, [&](bool success) { story += success ? "yes " : "no "; });
    if (story.empty()) {
      story = "gate ";
      game->Wait(0.6);
      passesGate ? game->PassGate() : game->Back();
      game->Wait(1);
    }
    return story + (game->opened.empty() ? "" : game->opened.back());
  };
  EXPECT_EQ(open(99, {}, true), "no ");
  EXPECT_EQ(open(2, {}, true), "yes package:com.orvikgames.rocket");
  EXPECT_THAT(open(3, {}, true), testing::MatchesRegex("gate yes .*id=com.orvikgames.divers"));
  EXPECT_EQ(open(2, DeepLink::AppContentData{}, false), "gate no ") << "it does not take the catalogue's scheme";
  EXPECT_EQ(open(4, {}, false), "gate no ");
}

TEST_F(GameCatalogue, OfARepeatedGameOnlyTheFirstEntryCounts) {
  Start();
  const Ids offered = Data().top10Games;
  Json catalogue = Catalogue();
  // The first addition repeats an offered id without any details, the second copies this game's
  // own entry. If later entries counted, the offer would change or 1 would be installed twice.
  catalogue["games"].push_back({{"id", offered.at(0)}});
  catalogue["games"].push_back(Json(catalogue["games"][0]));
  Publish(catalogue.dump());
  EXPECT_EQ(Data().top10Games, offered);
  EXPECT_THAT(Manager().GetInstalledGames(), ElementsAre(1));
}

TEST_F(GameCatalogue, NoCatalogueStopsTheChild) {
  Start();
  const Json good = Catalogue();
  const auto changed = [&](const std::vector<std::pair<const char*, Json>>& changes) {
    Json catalogue = good;
    // Each path is a JSON pointer into a fresh copy, so one case cannot influence the next.
    for (const auto& [path, value] : changes) catalogue[Json::json_pointer(path)] = value;
    return catalogue.dump();
  };
  const Json none = Json::array();
  // Goes from text that does not parse, over wrong types, repeated ids and numbers out of range,
  // to sheer size, such as 50000 tiles in one section.
  const std::string hostile[] = {
      "",
      "[[[",
      R"({"games": []})",
      R"({"dateModified": "empty"})",
      changed({{"/games", "many"}}),
      changed({{"/games/1/id", 1e30}}),
      changed(
          {{"/games/2/id", 2}, {"/localizationTexts/1/key", "library_featured_cta"}, {"/games/3/platforms", nullptr}}),
      changed({{"/regularStructure/featured/games", none}, {"/relatedGames", {1}}}),
      changed({{"/regularStructure/featured/games", {-5}}, {"/regularStructure/featured/rotationInterval", INT64_MIN}}),
      changed({{"/regularStructure/sections/0", {{"template", "41"}, {"sortBy", {"-3"}}, {"games", {2, 404}}}},
               {"/regularStructure/sections/1/titleTextKey", "{0} {1} {:s} {"},
               {"/games/1/skills", Ids(5000, -7)}}),
      changed({{"/games/1/coverPhotoUrl", "file:///etc/passwd"},
               {"/games/1/iconUrl", "https://media.orvikgames.example/../../../x"},
               {"/games/1/roundUrl", " "},
               {"/games/1/videoUrl", "file:///dev/zero"}}),
      changed({{"/regularStructure/sections/2/games", Ids(50000, 2)}}),
      changed({{"/regularStructure/sections", std::vector<Json>(2000, {{"games", {2}}})}}),
  };
  for (const std::string& text : hostile) {
    // The reference points into the array, so the difference is the index of the catalogue that
    // failed.
    SCOPED_TRACE(&text - hostile);
    Publish(text);
    game->Load("Home");
    game->Wait(0.5);
    TapMoreGames();
    game->Tap("Screen");
    game->Step(5);
    // A bound on all nodes together: the sections with 50000 games and the 2000 sections must not
    // be built in full.
    EXPECT_LT(game->FindAll([](auto&) { return true; }).size(), 2000);
    game->Back();
    EXPECT_TRUE(game->WaitForScene("Home", 0.2));
  }
  EXPECT_EQ(game->CountLogged("Exception: "), 0);
}

}  // namespace

}  // namespace OrvikCore::Library
