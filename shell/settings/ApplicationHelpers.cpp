/*
 * Helpers that act through the managers: one resolves and loads a scene, the other mutes music and
 * effects together. They use the managers' instances without a null test, so call them only once
 * those exist.
 */
#include "shell/settings/ApplicationHelpers.h"

#include "engine/scene/Scenes.h"
#include "shell/settings/SettingsManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundManager.h"

namespace OrvikCore::Utils {

void LoadFirstGameScene(Analytics::SceneName sceneName, const std::string& fallbackGameSceneName) {
  const std::string mapped =
      SettingsManager::instance->ExtraSettings().sceneMap.GetFirstGameSceneName(sceneName).value_or("");
  Engine::Scenes::Load(mapped.empty() ? fallbackGameSceneName : mapped);
}

void SetGameSoundMute(bool mute, const std::vector<int>& excludeChannels) {
  BackgroundMusic::instance->SetMute(mute);
  SoundManager::instance->SetMute(mute, excludeChannels);
}

}  // namespace OrvikCore::Utils
