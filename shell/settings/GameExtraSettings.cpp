/*
 * Lists the game's options for the engine's field visitor, each under a text key. The keys are
 * separate from the member names, so renaming a member does not change its key.
 */
#include "shell/settings/GameExtraSettings.h"

namespace OrvikCore {

void GameExtraSettings::Describe(Engine::Fields& fields) {
  fields("defaultCloseWindowSound", defaultCloseWindowSound);
  fields("nameBackScene", nameBackScene);
  fields("backgroundMusics", backgroundMusics);
  fields("audioEvents", audioEvents);
  fields("dontDestroyOnLoad", dontDestroyOnLoad);
  fields("localizationSettings", localizationSettings);
  fields("multiTouchEnabled", multiTouchEnabled);
  fields("sceneMap", sceneMap);
  fields("useCloudGameData", useCloudGameData);
  fields("gameDataVersion", gameDataVersion);
  fields("useNewEndSession", useNewEndSession);
}

}  // namespace OrvikCore
