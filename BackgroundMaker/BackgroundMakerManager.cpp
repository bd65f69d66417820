/*
 * Brings the decorating mode up in two stages and decides when its state goes to storage. Creation
 * only starts the loading of item models and warns the items manager of saved items. The first
 * frame then initialises the managers one after another, catalogue first, and marks the room as
 * loaded once background and items are ready. From then on a pause, a quit and the Home button all
 * save through the same method.
 */
#include "BackgroundMaker/BackgroundMakerManager.h"

#include "BackgroundMaker/buttons/AnimatedButtonBase.h"
#include "BackgroundMaker/catalogue/BackgroundMakerCategoriesManager.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumbsManager.h"
#include "BackgroundMaker/items/BackgroundMakerBin.h"
#include "BackgroundMaker/items/BackgroundMakerItemsManager.h"
#include "BackgroundMaker/overlays/BackgroundMakerResetPopupManager.h"
#include "BackgroundMaker/overlays/BackgroundMakerScreenshotManager.h"
#include "BackgroundMaker/painting/BackgroundMakerBackgroundManager.h"
#include "BackgroundMaker/painting/BackgroundMakerTool.h"
#include "BackgroundMaker/selection/BackgroundMakerItemsGUIManager.h"
#include "BackgroundMaker/view/BackgroundMakerWorldInteractionManager.h"
#include "engine/scene/Scenes.h"

namespace BackgroundMaker {

using namespace Engine;

// OnCreate, OnFirstFrame and the getters dereference the managers without a null check, so each
// reference has to be filled before they run.
void BackgroundMakerManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("camera", _camera);
  fields("categoriesManager", _categoriesManager);
  fields("thumbsManager", _thumbsManager);
  fields("backgroundManager", _backgroundManager);
  fields("itemsManager", _itemsManager);
  fields("worldInteractionManager", _worldInteractionManager);
  fields("itemsGUIManager", _itemsGUIManager);
  fields("screenshotManager", _screenshotManager);
  fields("resetPopupManager", _resetPopupManager);
  fields("bin", _bin);
  fields("tools", _tools);
}

void BackgroundMakerManager::OnCreate() {
  Instance = this;
  // The event is shared by all screen buttons, so the handler hears each of their clicks and has
  // to pick out Home itself.
  AnimatedButtonBase::OnButtonClickAction.Subscribe(this, &BackgroundMakerManager::OnButtonClick);
  // The saved room is large, and its pictures go to the graphics driver while the first frame sets it up.
  _thumbsManager->LoadItemModelsByCategoryType();
  _itemsManager->ExpectSavedItems();
}

void BackgroundMakerManager::OnFirstFrame() {
  // The saved looks and items are looked up in the catalogue, so that comes before them.
  _categoriesManager->Init();
  _thumbsManager->Init();
  _backgroundManager->Init();
  _itemsGUIManager->Init();
  _itemsManager->Init();
  // The two managers that SaveSceneState calls are ready at this point, so a save is allowed from
  // here on, even while the remaining managers are still to start.
  _isLoaded = true;
  _worldInteractionManager->Init();
  _screenshotManager->Init();
  _resetPopupManager->Init();
  _bin->Init();
  for (const auto& tool : _tools) tool->InitIfNeeded(true);
}

CategoryType BackgroundMakerManager::GetCategoryType() const { return _categoriesManager->CurrentCategoryType(); }

void BackgroundMakerManager::SaveSceneState() {
  if (!_isLoaded) return;
  _backgroundManager->SaveBackgroundState();
  _itemsManager->SaveItemsState();
}

void BackgroundMakerManager::OnApplicationPause(bool isPaused) {
  // A phone usually ends a paused app without telling it.
  if (isPaused) SaveSceneState();
}

void BackgroundMakerManager::OnButtonClick(ButtonType buttonType) {
  if (buttonType != ButtonType::Home) return;
  // Saving comes before the load, so the stored room is up to date when the next scene starts.
  SaveSceneState();
  Scenes::Load("BackgroundMakerGameOver", LoadMode::Additive);
}

}  // namespace BackgroundMaker
