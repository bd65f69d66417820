#include "shell/Components.h"

#include "engine/scene/Registry.h"
#include "shell/buttons/ToggleVideoMuteButton.h"
#include "shell/home/HomeLayout.h"
#include "shell/layout/ExpandBg.h"
#include "shell/layout/InnerScrollRect.h"
#include "shell/layout/PositionToScreen.h"
#include "shell/layout/ScrollingIcons.h"
#include "shell/layout/TransformScaler.h"
#include "shell/layout/UniversalRectTransfromToScreen.h"
#include "shell/layout/WideScreen.h"
#include "shell/localization/LocalizedText.h"
#include "shell/localization/picker/LanguagesButton.h"
#include "shell/localization/picker/LanguagesController.h"
#include "shell/localization/rtl/FlipLayout.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/settings/SettingsManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundManager.h"
#include "shell/splash/CompanySplashManager.h"
#include "shell/toolkit/Components.h"
#include "shell/windows/AndroidDialog.h"
#include "shell/windows/ClickBlockerLoadingCircle.h"
#include "shell/windows/Message.h"
#include "shell/windows/OrvikNotification.h"
#include "shell/windows/ParentalGateDate.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {

void RegisterShellComponents() {
  Toolkit::RegisterComponents();
  using Engine::Registry::Add;
  Add<SettingsManager, ScreenLoader, SoundManager, BackgroundMusic, CompanySplashManager>();
  Add<WindowManager, Message, ParentalGateDate, OrvikNotification, AndroidDialog, ClickBlockerLoadingCircle>();
  Add<LocalizationManager, LocalizedText, LocalizedRichText, FlipLayout, FlipParams>();
  Add<LanguagesButton, LanguagesController, FlagCubeController>();
  Add<HomeLayout, HomeButtonsCanvas, ToggleVideoMuteButton>();
  Add<UniversalRectTransfromToScreen, PositionToLandscapeScreen, PositionToPortraitScreen, TransformScaler>();
  Add<AnchoredPositionToScreen, WideScreenPositioner, WideScreenScaler, WideScreenGridFixer>();
  Add<ExpandBgBySizeDelta, ExpandBgByScale, InnerScrollRect, ScrollingIcons, ElementIcons>();
}

}  // namespace OrvikCore
