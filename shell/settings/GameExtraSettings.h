#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "shell/localization/GameLocalizationSettings.h"
#include "shell/settings/SceneMap.h"
#include "shell/sound/AudioConfigs.h"
#include "shell/windows/BackSceneLoadConfig.h"

namespace OrvikCore {

/// A game's options for the framework.
struct GameExtraSettings final {
  void Describe(Engine::Fields& fields);

  std::string defaultCloseWindowSound;
  Name_Back_Scene nameBackScene;
  Name_Audio backgroundMusics;
  Name_AudioEvent audioEvents;
  /// The game's own persistent objects. The loader makes them; each keeps itself and destroys a later duplicate.
  std::vector<Engine::TemplatePtr> dontDestroyOnLoad;
  GameLocalizationSettings localizationSettings;
  bool multiTouchEnabled = false;
  Analytics::SceneMap sceneMap;
  bool useCloudGameData = false;
  int gameDataVersion = 0;
  /// The cards carousel at the end of a session, rather than the older buttons.
  bool useNewEndSession = false;
};

}  // namespace OrvikCore
