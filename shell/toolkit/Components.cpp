/*
 * Adds the toolkit's component types to the engine's registry in a single call, from tweening and
 * scroll focus to the circular list and the small parts.
 */
#include "shell/toolkit/Components.h"

#include "engine/scene/Registry.h"
#include "shell/toolkit/circular/CircularList.h"
#include "shell/toolkit/easing/TweenManager.h"
#include "shell/toolkit/parts/CanvasGroupTween.h"
#include "shell/toolkit/parts/GoAwayOnPointerDown.h"
#include "shell/toolkit/parts/NonDrawingGraphic.h"
#include "shell/toolkit/parts/Physics2DRaycasterAllRenderers.h"
#include "shell/toolkit/parts/PlaySound.h"
#include "shell/toolkit/parts/SceneMarkers.h"
#include "shell/toolkit/scroll/FocusEffects.h"
#include "shell/toolkit/scroll/Scheduler.h"
#include "shell/toolkit/scroll/ScrollFocusController.h"

namespace Toolkit {

// The namespace is opened inside the function, so its short names stay out of the rest of Toolkit.
void RegisterComponents() {
  using namespace SimpleUI::ScrollExtensions;
  Engine::Registry::Add<SimpleEasing::TweenManager, SimpleUI::Scheduler>();
  Engine::Registry::Add<ScrollRectController, ScrollPoint, DynamicScrollPoint, ScrollFocusController,
                        EasedScrollRectMover>();
  Engine::Registry::Add<CanvasGroupFocusEffect, SizeDeltaFocusEffect, FocusSwitch, FocusedScrollBar>();
  // The two types belong together, as a list's described fields hold references to its boxes.
  Engine::Registry::Add<CircularList, ListBox>();
  Engine::Registry::Add<CanvasGroupTween, GoAwayOnPointerDown, PlaySound, ClickSound, RendererSortingPanel>();
  Engine::Registry::Add<OrvikCore::NonDrawingGraphic, Physics2DRaycasterAllRenderers>();
}

}  // namespace Toolkit
