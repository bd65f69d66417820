#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/scene/LibraryManager.h"
#include "tests/support/CloudPlay.h"

namespace Testing {

/// The game on its home screen with the stand-in service running, and the ways into and round the library.
class LibraryPlay : public testing::Test {
 protected:
  using Json = CloudService::Json;
  using Ids = std::vector<int>;

  static OrvikCore::Library::LibraryDataManager& Manager() { return *OrvikCore::Library::LibraryDataManager::Instance; }
  static OrvikCore::Library::LibraryData& Data() { return Manager().CurrentData(); }
  static Engine::Node* Find(const std::string& name) { return Play::Find(name); }
  static std::string TextOf(const std::string& name) { return Find(name)->Get<Engine::Text>()->GetText(); }
  static bool ShowsPicture(const Engine::Node* node) { return node->Get<Engine::Image>()->GetSprite() != nullptr; }

  void Start(App::Options options = {}) {
    options.device = device.Path();
    game = std::make_unique<CloudPlay>(options);
    WaitForDownloads();
  }

  void WaitForDownloads() const {
    ASSERT_TRUE(game->SettleUntil([] { return !Manager().IsDownloadEverythingInProgress(); }, 30));
  }

  /// What the service sent first, under a new version mark.
  Json Catalogue() const {
    Json catalogue = Json::parse(cloud.Received("get_library").at(0).reply["library_json"].get<std::string>());
    catalogue["dateModified"] = "changed";
    return catalogue;
  }

  /// Has the service send this text, and lets the game ask again.
  void Publish(const std::string& libraryJson) {
    cloud.SetFields("get_library", {{"library_json", libraryJson}});
    game->StayAway(1801);
    WaitForDownloads();
  }

  /// Lets what is on its way arrive and fade in.
  void Rest() const {
    game->Settle();
    game->Wait(0.8);
    game->Settle();
  }

  void TapMoreGames() const {
    game->Wait(1);
    game->Tap("MoreGamesButton");
    ASSERT_TRUE(game->WaitForScene("Library", 1));
    Rest();
  }

  static Engine::Node* Tile(int row, int place) {
    return Find("Rows")->Child(row)->Find("Scroll/Viewport/Tiles")->Child(place);
  }

  /// The library rows that the service received, as "event type section target source".
  std::vector<std::string> LibraryRows() const {
    game->Step(2);
    game->Settle();
    std::vector<std::string> rows;
    for (const Json& event : cloud.Events("Library")) {
      for (const Json& row : event.at("multiple_library_info")) {
        rows.push_back(fmt::format("{} {} {} {} {}", row["library_event_name"].get<std::string>(),
                                   row["type"].get<std::string>(), row["section_id"].dump(),
                                   row["target_game_id"].dump(), row["source"].get<std::string>()));
      }
    }
    return rows;
  }

  bool IsGameAudible() const {
    OrvikCore::SoundManager::instance->Play("Window_Open");
    return game->sounds.back().clip == "Window_Open" && game->sounds.back().gain > 0;
  }

  CloudService cloud;
  TemporaryFolder device;
  std::unique_ptr<CloudPlay> game;
};

}  // namespace Testing
