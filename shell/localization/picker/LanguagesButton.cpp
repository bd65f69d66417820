#include "shell/localization/picker/LanguagesButton.h"

#include "engine/scene/Scenes.h"
#include "shell/localization/picker/LanguagesController.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {

void LanguagesButton::Describe(Engine::Fields& fields) {
  ButtonBase::Describe(fields);
  fields("flag", _flag);
}

void LanguagesButton::OnFirstFrame() {
  _flag->SetSprite(FlagCubeController::LoadFlag(LocalizationManager::instance->currentCountry));
}

void LanguagesButton::OnClick() {
  using Engine::Scenes;
  if (Scenes::Find(LanguagesController::SCENE) || Scenes::IsLoading(LanguagesController::SCENE)) return;
  // On a screen that is sliding away, it would open the picker over the next scene.
  if (ScreenLoader::instance->IsLoadingScreen()) return;
  // Or over the library, which another finger asked for in this frame.
  if (WindowManager::IsLibrarySceneOpen && WindowManager::IsLibrarySceneOpen()) return;
  Scenes::Load(LanguagesController::SCENE, Engine::LoadMode::Additive);
}

}  // namespace OrvikCore
