#pragma once

#include "engine/scene/Singleton.h"
#include "shell/settings/GameExtraSettings.h"
#include "shell/settings/GameSettings.h"

namespace OrvikCore {

/// Holds the game's two settings records. It is the first manager made, so the others can read them from the start.
class SettingsManager final : public Engine::Singleton<SettingsManager> {
 public:
  static constexpr auto& instance = Instance;
  /// The stored number of times that the app has started, this time included.
  static constexpr const char* APP_LAUNCH_KEY = "orvikcore_app_launch";

  const GameSettings& MainSettings() const { return _settings; }
  const GameExtraSettings& ExtraSettings() const { return _extraSettings; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFirstFrame() override { InitExtraSettings(); }
  void OnDestroy() override;
  /// Hands the extra settings to the managers that they are for.
  void InitExtraSettings() const;

  GameSettings _settings;
  GameExtraSettings _extraSettings;
};

}  // namespace OrvikCore
