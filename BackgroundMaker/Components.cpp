/*
 * Lists the concrete component classes of the decorating mode for the engine's registry, with one
 * call for each folder. It holds no state and creates no component itself. It has to run before a
 * scene or template that uses these classes is loaded.
 */
#include "BackgroundMaker/Components.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/buttons/BackgroundMakerCollapseButton.h"
#include "BackgroundMaker/buttons/BackgroundMakerEditButton.h"
#include "BackgroundMaker/buttons/BackgroundMakerHamburgerMenu.h"
#include "BackgroundMaker/buttons/BackgroundMakerStoryButton.h"
#include "BackgroundMaker/buttons/HamburgerMenuAnimatedButtonBase.h"
#include "BackgroundMaker/catalogue/BackgroundMakerBar.h"
#include "BackgroundMaker/catalogue/BackgroundMakerCategoriesManager.h"
#include "BackgroundMaker/catalogue/BackgroundMakerCategory.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumb.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumbsManager.h"
#include "BackgroundMaker/items/BackgroundMakerBin.h"
#include "BackgroundMaker/items/BackgroundMakerItem.h"
#include "BackgroundMaker/items/BackgroundMakerItemsManager.h"
#include "BackgroundMaker/overlays/BackgroundMakerResetPopupManager.h"
#include "BackgroundMaker/overlays/BackgroundMakerScreenshotManager.h"
#include "BackgroundMaker/painting/BackgroundMakerBackgroundManager.h"
#include "BackgroundMaker/painting/BackgroundMakerTool.h"
#include "BackgroundMaker/selection/BackgroundMakerItemButton.h"
#include "BackgroundMaker/selection/BackgroundMakerItemHandle.h"
#include "BackgroundMaker/selection/BackgroundMakerItemsGUIManager.h"
#include "BackgroundMaker/selection/BackgroundMakerSortingOrderButton.h"
#include "BackgroundMaker/view/BackgroundMakerFingerTracker.h"
#include "BackgroundMaker/view/BackgroundMakerMoveZone.h"
#include "BackgroundMaker/view/BackgroundMakerWorldInteractionManager.h"
#include "engine/scene/Registry.h"

namespace BackgroundMaker {

// A new component that scenes should be able to use needs an entry in the call for its folder,
// besides its include above. Abstract bases such as AnimatedButtonBase and DragDropItemBase have
// pure virtual methods, so they cannot be created and have no entry; their concrete subclasses are
// what counts.
void RegisterComponents() {
  Engine::Registry::Add<BackgroundMakerManager>();
  // HomeButton, BackgroundMakerCameraButton and BackgroundMakerResetButton have no header of their
  // own name among the includes. Their declarations come in through the headers that are listed,
  // so removing an include that looks unneeded can break this call.
  Engine::Registry::Add<BackgroundMakerCollapseButton, BackgroundMakerEditButton, BackgroundMakerHamburgerMenu,
                        BackgroundMakerStoryButton, HomeButton, BackgroundMakerCameraButton,
                        BackgroundMakerResetButton>();
  Engine::Registry::Add<BackgroundMakerBar, BackgroundMakerCategoriesManager, BackgroundMakerCategory,
                        BackgroundMakerThumb, BackgroundMakerThumbsManager>();
  Engine::Registry::Add<BackgroundMakerBin, BackgroundMakerItem, BackgroundMakerItemsManager>();
  Engine::Registry::Add<BackgroundMakerResetPopupManager, BackgroundMakerScreenshotManager>();
  Engine::Registry::Add<BackgroundMakerBackgroundManager, BackgroundMakerTool>();
  // The same goes for BackgroundMakerFlipButton, which also has no include under its own name.
  Engine::Registry::Add<BackgroundMakerFlipButton, BackgroundMakerItemHandle, BackgroundMakerItemsGUIManager,
                        BackgroundMakerSortingOrderButton>();
  Engine::Registry::Add<BackgroundMakerFingerTracker, BackgroundMakerMoveZone,
                        BackgroundMakerWorldInteractionManager>();
}

}  // namespace BackgroundMaker
