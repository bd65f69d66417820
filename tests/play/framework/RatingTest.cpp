/*
 * Checks which address a rating request opens for each Android store, and when the player is asked
 * by a window first. The service starts in review mode, where a request leads on without the
 * window; LeaveReview changes the flag and has the game fetch it. Answers are collected in one
 * list, so tests can compare their number and order.
 */
#include <gmock/gmock.h>

#include "device/desktop/DeviceFolder.h"
#include "library/store/Rating.h"
#include "library/store/StoreLinks.h"
#include "shell/settings/SettingsManager.h"
#include "tests/support/CloudPlay.h"

namespace OrvikCore {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Store = GameSettings::AndroidStoreType;

struct Rating : testing::Test {
  // The new flag has no effect until the game asks again, and 1801 seconds away is just over the
  // half hour after which a resume does so.
  void LeaveReview() {
    service.SetFields("get_library", {{"is_game_in_review", "0"}});
    game.StayAway(1801);
  }
  static void BuildFor(Store store) {
    Engine::FromJson(R"({"settings": {"androidStore": ")" + Engine::EnumName(store) + R"("}})",
                     *SettingsManager::Instance);
  }
  // The callback can run long after this returns: with the gate or the window open, the answer
  // waits for a later tap or back key.
  void Rate(bool withParentalGate) {
    Utils::RateApp(withParentalGate, [this](bool isRated) { reports.push_back(isRated); });
    game.Wait(0.7);
    game.Settle();
  }

  std::vector<bool> reports;
  // Members are built in this order and destroyed in reverse, so the service and the folder exist
  // before the game and outlive it.
  Testing::CloudService service{{"--in-review"}};
  Testing::TemporaryFolder device;
  Testing::CloudPlay game{{.device = device.Path()}};
};

TEST_F(Rating, EachStoreHasItsLinksAndIdsCannotAddToThem) {
  Library::LibraryGame record{.id = 7};
  // The & and = must come out as %26 and %3D, and the slashes of the store id below as %2F, so
  // that an id stays one value and adds no parameter or path step.
  record.platforms.googlePlay.bundleId = "a.b&referrer=x";
  record.platforms.appGallery.storeId = "12/../3";
  const struct {
    Store store;
    const char *url, *pageEnd, *package;
  } cases[] = {
      {Store::GooglePlay, "market://details?id=a.b%26referrer%3Dx", "/store/apps/details?id=a.b%26referrer%3Dx",
       "com.android.vending"},
      {Store::AmazonAppStore, "amzn://apps/android?p=", "/gp/mas/dl/android?p=", "com.amazon.venezia"},
      {Store::HUAWEIAppGallery, "appmarket://details?id=", "/marketshare/app/C12%2F..%2F3", "com.huawei.appmarket"}};
  for (const auto& expected : cases) {
    BuildFor(expected.store);
    std::string url, page, package;
    Utils::GetAndroidStoreUrl(record, url, page, package);
    EXPECT_EQ(url, expected.url);
    EXPECT_THAT(page, EndsWith(expected.pageEnd));
    EXPECT_EQ(package, expected.package);
  }
  // Three of the six addresses end in an empty id, since the record leaves those fields unset, yet
  // one complaint is expected over the whole loop.
  EXPECT_EQ(game.CountLogged("null or empty for gameId[7]"), 1);
}

TEST_F(Rating, OpensTheStorePageUnlessTheReviewSheetWorks) {
  Rate(false);
  EXPECT_EQ(game.CountLogged("PlayStoreNotFound"), 1);
  Device::DeviceFolder(device.Path()).WriteSettings({.storeApps = {"com.android.vending", "com.amazon.venezia"}});
  Rate(false);
  BuildFor(Store::AmazonAppStore);
  Rate(false);

  // Three requests open two addresses: the web page while no store app is installed, nothing once
  // the review sheet works, and the Amazon address after the switch.
  EXPECT_THAT(game.opened, ElementsAre(EndsWith("/store/apps/details?id=com.orvikgames.pizzeria"),
                                       testing::StartsWith("amzn://apps/android?p=")));
  EXPECT_EQ(service.Events("RateApp").size(), 2u);
  EXPECT_THAT(reports, ElementsAre(true, true, true));
  EXPECT_FALSE(game.IsOpen("RateUs"));
}

TEST_F(Rating, OutsideReviewTheWindowAsksBehindTheGate) {
  LeaveReview();
  Rate(true);
  game.Back();
  game.Wait(0.6);
  EXPECT_THAT(reports, ElementsAre(false));
  EXPECT_FALSE(game.IsOpen("RateUs"));

  Rate(true);
  game.PassGate();
  ASSERT_TRUE(game.IsOpen("RateUs"));
  Rate(false);
  EXPECT_THAT(reports, ElementsAre(false, false)) << "A second request is answered, and leaves the window alone.";

  // Clearing separates the two answers that follow Submit, true and then false, from the earlier
  // ones. The opened list is not cleared, so its size of 1 also shows that the steps before opened
  // nothing.
  reports.clear();
  game.Tap("RateUs/Panel/Submit");
  game.Wait(1);
  EXPECT_THAT(reports, ElementsAre(true, false));
  EXPECT_EQ(game.opened.size(), 1u);
  EXPECT_FALSE(game.IsOpen("RateUs"));
}

}  // namespace
}  // namespace OrvikCore
