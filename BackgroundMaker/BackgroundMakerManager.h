#pragma once

#include <vector>

#include "BackgroundMaker/buttons/ButtonType.h"
#include "BackgroundMaker/catalogue/CategoryType.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace BackgroundMaker {

class BackgroundMakerBackgroundManager;
class BackgroundMakerBin;
class BackgroundMakerCategoriesManager;
class BackgroundMakerItemsGUIManager;
class BackgroundMakerItemsManager;
class BackgroundMakerResetPopupManager;
class BackgroundMakerScreenshotManager;
class BackgroundMakerThumbsManager;
class BackgroundMakerTool;
class BackgroundMakerWorldInteractionManager;

/// The root of the decorating mode. It starts the managers in order, lends them to everyone else, and saves the room
/// when the child leaves it.
class BackgroundMakerManager final : public Engine::Component {
 public:
  static inline Engine::Ref<BackgroundMakerManager> Instance;

  Engine::Camera& GetCamera() const { return *_camera; }
  BackgroundMakerItemsManager& ItemsManager() const { return *_itemsManager; }
  BackgroundMakerWorldInteractionManager& WorldInteractionManager() const { return *_worldInteractionManager; }
  BackgroundMakerThumbsManager& ThumbsManager() const { return *_thumbsManager; }
  CategoryType GetCategoryType() const;

  void SaveSceneState();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override { SaveSceneState(); }
  void OnButtonClick(ButtonType buttonType);

  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<BackgroundMakerCategoriesManager> _categoriesManager;
  Engine::Ref<BackgroundMakerThumbsManager> _thumbsManager;
  Engine::Ref<BackgroundMakerBackgroundManager> _backgroundManager;
  Engine::Ref<BackgroundMakerItemsManager> _itemsManager;
  Engine::Ref<BackgroundMakerWorldInteractionManager> _worldInteractionManager;
  Engine::Ref<BackgroundMakerItemsGUIManager> _itemsGUIManager;
  Engine::Ref<BackgroundMakerScreenshotManager> _screenshotManager;
  Engine::Ref<BackgroundMakerResetPopupManager> _resetPopupManager;
  Engine::Ref<BackgroundMakerBin> _bin;
  std::vector<Engine::Ref<BackgroundMakerTool>> _tools;
  /// Until then the room is empty, and must not be saved over the stored one.
  bool _isLoaded = false;
};

}  // namespace BackgroundMaker
