/*
 * Starts the game and enters the room before each test, and gives tests short ways to aim, save
 * and look around. A test fails at teardown if the game logged an exception, even when its own
 * checks passed.
 */
#pragma once

#include <gmock/gmock.h>

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/painting/BackgroundData.h"
#include "engine/storage/Settings.h"
#include "tests/support/Decorator.h"
#include "tests/support/Play.h"

namespace Testing {

/// The game, in the empty room.
class RoomFixture : public testing::Test {
 protected:
  using Item = Decorator::Item;

  RoomFixture() {
    play.Step(3);
    child.Enter();
  }
  void TearDown() override { EXPECT_EQ(play.CountLogged("Exception"), 0) << testing::PrintToString(play.GameErrors()); }

  static Engine::Vec2 At(float x, float y) { return Decorator::OnScreen({x, y}); }
  static float CameraX() { return Engine::Camera::Main()->GetNode().Position().x; }
  static bool IsShown(const std::string& name) { return Play::Find(name)->LocalScale().x > 0.95f; }
  static void Save() { BackgroundMaker::BackgroundMakerManager::Instance->SaveSceneState(); }

  // Must stay declared before the child, which is built from it.
  Play play;
  Decorator child{play};
};

}  // namespace Testing
