/*
 * Answers taps on the buttons beside an item: the base plays the press sound, and the flip button
 * then passes the tap on to the items' GUI manager.
 */
#include "BackgroundMaker/selection/BackgroundMakerItemButton.h"

#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/selection/BackgroundMakerItemsGUIManager.h"

namespace BackgroundMaker {

using namespace Engine;

void BackgroundMakerItemButton::OnPointerClick(const PointerEvent&) { GeneralUtils::PlaySound("Item Button Press"); }

void BackgroundMakerFlipButton::OnPointerClick(const PointerEvent& event) {
  BackgroundMakerItemButton::OnPointerClick(event);
  BackgroundMakerItemsGUIManager::Instance->OnFlipButtonClick();
}

}  // namespace BackgroundMaker
