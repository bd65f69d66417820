/*
 * Registers the user interface's component types with the Registry in one call.
 */
#include "engine/ui/Components.h"

#include "engine/scene/Registry.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/TouchArea.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Text.h"

namespace Engine {

void RegisterUiComponents() {
  // The types are passed as template arguments, so a new component must be added to one of these
  // lists before this function makes it known.
  Registry::Add<Text, TouchArea, Selectable, Button, ScrollRect, InputField, Dropdown>();
  Registry::Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement>();
  Registry::Add<ContentSizeFitter, AspectRatioFitter>();
}

}  // namespace Engine
