#include "shell/home/HomeLayout.h"

#include "engine/core/Time.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "shell/scenes/ScreenLoader.h"

namespace OrvikCore {

void HomeLayout::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("prefab", _prefab);
  fields.Operation("Show", this, &HomeLayout::Show);
  fields.Operation("Hide", this, &HomeLayout::Hide);
  fields.Operation("HideAndDestroy", this, &HomeLayout::HideAndDestroy);
}

Engine::Routine HomeLayout::CreateCanvasWhenReady() {
  if (Utils::IsEditor() && !ScreenLoader::instance) co_await BootUnderEditor();
  co_await Engine::Until([] { return !ScreenLoader::instance->IsLoadingScreen(); });
  co_await WaitForCatalogue();
  _homeButtonsCanvas = _prefab->Instantiate<HomeButtonsCanvas>();
}

Engine::Routine HomeLayout::BootUnderEditor() {
  // An editor run may begin in the home scene, with no managers yet.
  constexpr const char* BOOT_SCENE = "Start";
  Engine::Scenes::Load(BOOT_SCENE, Engine::LoadMode::Additive);
  co_await Engine::NextFrame();
  Engine::Scenes::Unload(BOOT_SCENE);
}

Engine::Routine HomeLayout::WaitForCatalogue() {
  for (float safeTimer = 0; IsCatalogueReady && !IsCatalogueReady(); safeTimer += Engine::Time::Delta()) {
    if (safeTimer > MAX_TIME_TO_WAIT) {
      Utils::SystemLog("HomeLayout: safeTimer > MAX_TIME_TO_WAIT");
      co_return;
    }
    co_await Engine::NextFrame();
  }
}

void HomeLayout::SetCanvasVisible(bool visible) {
  if (_homeButtonsCanvas) _homeButtonsCanvas->SetVisible(visible);
}

void HomeLayout::HideAndDestroy() {
  if (_homeButtonsCanvas) _homeButtonsCanvas->GetNode().Destroy();
  _homeButtonsCanvas = nullptr;
  GetNode().Destroy();
}

void HomeLayout::ClearBottomRight() {
  IsClearBottomRightCalled = true;
  if (_homeButtonsCanvas) _homeButtonsCanvas->ClearBottomRight();
}

}  // namespace OrvikCore
