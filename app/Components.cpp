/*
 * Registers the component classes of all the folders below, then those of this one. Program::Start
 * calls it before it loads the first scene, whose components must be known by then.
 */
#include "app/Components.h"

#include "BackgroundMaker/Components.h"
#include "app/DrivoLifecycleListener.h"
#include "app/Loader.h"
#include "cloud/Components.h"
#include "device/Components.h"
#include "engine/Components.h"
#include "engine/scene/Registry.h"
#include "framework/Components.h"
#include "game/Components.h"
#include "library/Components.h"
#include "shell/Components.h"

namespace App {

void RegisterComponents() {
  Engine::RegisterComponents();
  Device::RegisterComponents();
  OrvikCore::RegisterFrameworkComponents();
  OrvikCore::RegisterShellComponents();
  OrvikCore::RegisterCloudComponents();
  OrvikCore::RegisterLibraryComponents();
  Game::RegisterComponents();
  BackgroundMaker::RegisterComponents();
  // The app folder's own classes have no registration function of their own, so they are added
  // here.
  Engine::Registry::Add<OrvikCore::Loader, OrvikCore::DrivoLifecycleListener>();
}

}  // namespace App
