#pragma once

#include <string>
#include <vector>

#include "shell/settings/SceneName.h"

namespace OrvikCore::Utils {

/// Loads the first game scene that the scene map lists for `sceneName`, or else the fallback.
void LoadFirstGameScene(Analytics::SceneName sceneName, const std::string& fallbackGameSceneName);

/// Mutes or unmutes the music and every sound channel but the excluded ones.
void SetGameSoundMute(bool mute, const std::vector<int>& excludeChannels = {});

}  // namespace OrvikCore::Utils
