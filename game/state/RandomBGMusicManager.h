#pragma once

#include <string>

#include "engine/scene/Scenes.h"
#include "engine/scene/Singleton.h"

/// Plays the home tune from the home screen on, and the murmur of a restaurant while the child cooks or decorates.
class RandomBGMusicManager final : public Engine::Singleton<RandomBGMusicManager> {
 public:
  static constexpr auto& instance = Instance;

 private:
  void OnInstanceCreated() override;
  void OnSceneLoaded(Engine::Scene& scene, Engine::LoadMode mode);

  void SwitchToHomeLoop();
  void SwitchToAmbience();
  Engine::Routine PlayAmbience();

  /// The ambience clip that is playing.
  std::string bgMusicKey;
  Engine::RoutineHandle _ambience;
};
