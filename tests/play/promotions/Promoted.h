#pragma once

#include <gmock/gmock.h>

#include "cloud/analytics/AnalyticsManager.h"
#include "cloud/analytics/Promotions.h"
#include "engine/ui/text/Text.h"
#include "tests/support/CloudPlay.h"
#include "tests/support/OtherApp.h"

namespace Testing {

/// The game on its home screen, with the stand-in service sending every kind of promotion. Of the
/// catalogue's other games, number 4 is installed.
struct Promoted : testing::Test {
  using Json = CloudService::Json;

  static constexpr int64_t HUGE_NUMBER = 9'223'372'036'854'770'000;

  explicit Promoted(int width = 1280, int height = 720)
      : game({.device = WithTrainGame(device), .width = width, .height = height}) {
    ComeHome();  // The first home screen opened before the service had allowed analytics.
  }

  static std::string WithTrainGame(const TemporaryFolder& folder) {
    InstallApp(folder.Path(), "com.orvikgames.train");
    return folder.Path();
  }

  /// Lets the animations end and the requests be answered.
  void Rest() {
    game.Settle();
    game.Wait(0.4);
    game.Settle();
  }
  void Tap(const std::string& name) {
    game.Tap(name);
    Rest();
  }
  void PassGate() {
    game.PassGate();
    Rest();
  }

  /// Comes to the home screen from the chefs.
  void ComeHome() {
    game.Load("Select");
    game.Load("Home");
    Rest();
  }
  /// Comes to the session-end screen from the kitchen.
  void EndSession() {
    game.Load("PreparationPhaseOne");
    game.Load("Snapshot");
    Rest();
  }

  /// Has the service send this "creative_data", once.
  void SendCreatives(const std::string& text) {
    bool hasArrived = false;
    const Engine::Object listener;
    OrvikCore::Analytics::Promotions::OnCreativeData.Subscribe(&listener,
                                                               [&](const std::string&) { hasArrived = true; });
    service.SetFields("analytics_event", {{"creative_data", text}});
    OrvikCore::Analytics::AnalyticsManager::Instance->SendEventToFetchCreatives();
    EXPECT_TRUE(game.SettleUntil([&] { return hasArrived; }));
    service.Heal();
  }

  static Json Item(const std::string& type, const Json& record) { return {{"type", type}, {"data", record.dump()}}; }
  std::string Picture(const std::string& name) const { return service.Url() + "/media/promotions/" + name + ".png"; }
  static std::string TextOf(const std::string& name) {
    const Engine::Node* node = CloudPlay::Find(name);
    return node ? node->Get<Engine::Text>()->GetText() : "(no " + name + ")";
  }

  CloudService service{{"--all-promotions"}};
  TemporaryFolder device;
  CloudPlay game;
};

}  // namespace Testing
