/*
 * Forwards clicks to RatingFlow and listens to an event shared by all RateUs windows, so it needs
 * no particular window.
 */
#include "cloud/rating/RateUsButton.h"

#include "cloud/rating/RateUs.h"
#include "cloud/rating/RatingFlow.h"
#include "engine/scene/Node.h"

namespace OrvikCore {

void RateUsButton::OnCreate() {
  ButtonBase::OnCreate();
  RateUs::HideRateUsForeverHandler.Subscribe(this, &RateUsButton::Hide);
}

void RateUsButton::OnClick() { RatingFlow::RateApp(true); }

void RateUsButton::Hide() {
  // A parent that holds only this button is destroyed with it.
  Engine::Node* container = GetNode().Parent();
  (container && container->ChildCount() == 1 ? *container : GetNode()).Destroy();
}

}  // namespace OrvikCore
