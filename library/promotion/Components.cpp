/*
 * Enters the component types of the creatives and of the end-session cards in the engine's
 * registry. The calls pass types alone, in groups: the manager with its views, pop-ups, widgets
 * and media for the creatives, then the data manager with its layout and the cards for the end
 * session. The using directives stand inside the function, so names from the two namespaces mix
 * nowhere else.
 */
#include "library/promotion/Components.h"

#include "engine/scene/Registry.h"
#include "library/creative/CreativeManager.h"
#include "library/creative/media/CreativeAudioComponent.h"
#include "library/creative/media/CreativeTimerComponent.h"
#include "library/creative/media/CreativeVideoComponent.h"
#include "library/creative/popups/CreativePopups.h"
#include "library/creative/widgets/CreativeWidgets.h"
#include "library/end_session/EndSessionDataManager.h"
#include "library/end_session/EndSessionLayout.h"
#include "library/end_session/carousel/EndSessionCard.h"
#include "library/end_session/carousel/EndSessionCardsController.h"

namespace OrvikCore {

void RegisterPromotionComponents() {
  using namespace Creative;
  using namespace EndSession;
  using Engine::Registry::Add;
  Add<CreativeManager, CreativeView, CreativeWidgetArea>();
  Add<CreativePopupCrossPromotion, CreativePopupBundleCrossPromotion, CreativePopupRateUs, CreativePopupGeneric>();
  Add<CreativeWidgetCrossPromotion, CreativeWidgetBundleCrossPromotion, CreativeWidgetRateUs, CreativeWidgetGeneric>();
  Add<CreativeTextureComponent, CreativeAudioComponent, CreativeTimerComponent, CreativeVideoComponent>();
  Add<EndSessionDataManager, EndSessionLayout, EndSessionCanvas>();
  Add<EndSessionCardsController, EndSessionCard, EndSessionCardsDots>();
}

}  // namespace OrvikCore
