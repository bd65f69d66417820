/*
 * Opens the full-page promotions for a single game and for a bundle, and follows their button
 * through the parental gate to the store. A page is made from a model with a fixed creative id, by
 * which its rows are found among those the service received. The tracking file shows what was
 * stored for a later conversion. Sound is checked too, since a page silences the game while it is
 * open.
 */
#include "device/Platform.h"
#include "framework/files/FileManager.h"
#include "library/creative/data/CrossPromotionData.h"
#include "library/pages/CreativeLibraryGameBundleWindow.h"
#include "library/pages/CreativeLibraryGameWindow.h"
#include "library/tracking/CreativeTrackingManager.h"
#include "tests/play/library/LibraryPlay.h"

namespace OrvikCore::Creative {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CreativePages : public Testing::LibraryPlay {
 protected:
  static constexpr int CREATIVE_ID = 4711;

  static CreativeModelPtr Model(CreativeType type = CreativeType::CrossPromotion) {
    auto data = std::make_unique<Serializable::CrossPromotionData>();
    data->id = CREATIVE_ID;
    return std::make_shared<CreativeModel>("Home", type, std::move(data));
  }

  // Settles first, because a report still on its way would be left out of the list.
  std::vector<std::string> Reported() const {
    game->Settle();
    std::vector<std::string> names;
    for (const Json& event : cloud.Events("Creative")) {
      for (const Json& row : event.at("multiple_creative_info")) {
        if (row["creative_id"] == CREATIVE_ID) names.push_back(row["creative_event_name"]);
      }
    }
    return names;
  }

  /// Lets each report arrive before the next, since two requests in flight may overtake each other.
  void ActThroughTheGate() const {
    game->Tap("CTA");
    game->Settle();
    game->PassGate();
    game->Settle();
  }

  static std::string TrackingFile() {
    std::string text;
    FileManager::Instance->TryLoadSharedTextFile(CreativeTrackingManager::CONVERSION_TRACKING_FILE_NAME, text);
    return text;
  }
};

TEST_F(CreativePages, TheGamePageSilencesTheGameAndClosesAfterTheStore) {
  Start();
  EXPECT_FALSE(CreativeLibraryGameWindow::Create(404, Model()));
  EXPECT_FALSE(CreativeLibraryGameBundleWindow::Create(1000001, Model())) << "Android has no bundles";
  // The reference turns false once the page is destroyed, which is how the tests see that it
  // closed. While this page is open, the request for game 4 is refused.
  const Engine::Ref<Window> page = CreativeLibraryGameWindow::Create(3, Model());
  EXPECT_FALSE(CreativeLibraryGameWindow::Create(4, Model()));
  Rest();
  EXPECT_FALSE(IsGameAudible());

  ActThroughTheGate();
  EXPECT_FALSE(page);
  EXPECT_TRUE(IsGameAudible());
  EXPECT_THAT(game->opened, ElementsAre(HasSubstr("divers")));
  // The page closes by itself after the store, so there is no PopupCloseClick, unlike with the
  // bundle page.
  EXPECT_THAT(Reported(), ElementsAre("PopupImpression", "PopupCTAClick", "PassParentalGate"));
  EXPECT_THAT(TrackingFile(), HasSubstr(R"("creativeType":1,"extraParams":[3])"));
}

TEST_F(CreativePages, APageThatGoesUnderTheGateStillCountsAndLeavesTheLibrarySilent) {
  Start();
  TapMoreGames();
  Window* page = CreativeLibraryGameWindow::Create(5, Model());
  Rest();
  game->Tap("CTA");
  // The page closes while the gate is still in front of it, so the answer must be handled without
  // the page. The library underneath keeps the game silent afterwards.
  page->CloseWindow();
  game->PassGate();
  EXPECT_THAT(TrackingFile(), HasSubstr(R"("extraParams":[5])"));
  EXPECT_FALSE(IsGameAudible());
}

TEST_F(CreativePages, TheBundlePageStaysOpenAfterTheStore) {
  // Set before the start, because on Android the bundle page is refused, as the first test shows.
  Device::SetPlatform(Device::EDITOR_BUILD);
  Start();
  // The last game of the catalogue is the bundle 1000001. It gets its store address directly in
  // the loaded data, without a new request.
  Data().games.back().platforms.googlePlay.storeUrl = "https://store.example/box";
  const Engine::Ref<Window> page =
      CreativeLibraryGameBundleWindow::Create(1000001, Model(CreativeType::BundleCrossPromotion));
  Rest();
  ActThroughTheGate();
  EXPECT_THAT(TrackingFile(), HasSubstr(R"("creativeType":8,"extraParams":[1000001])"));
  ASSERT_TRUE(page);
  // This page outlives the trip to the store, so closing it by hand adds the fourth report.
  game->Tap("Panel/Close");
  game->Wait(0.3);
  EXPECT_FALSE(page);
  EXPECT_THAT(Reported(), ElementsAre("PopupImpression", "PopupCTAClick", "PassParentalGate", "PopupCloseClick"));
}

}  // namespace

}  // namespace OrvikCore::Creative
