/*
 * Runs a creative's widget: Init binds the view to the model and lets the subclass fill it, the
 * picture is fitted once visible, and a tap runs the creative's CTA. By default the widget is
 * destroyed after the CTA, and its area is told through OnDestroy.
 */
#include "library/creative/widgets/CreativeWidgetBase.h"

#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/utils/Timers.h"
#include "shell/sound/SoundManager.h"

namespace OrvikCore::Creative {

using Analytics::CreativeEventType;

void CreativeWidgetBase::Describe(Engine::Fields& fields) {
  ButtonBase::Describe(fields);
  fields("frame", _frame);
}

void CreativeWidgetBase::Init(const CreativeModelPtr& model) {
  _creativeView = GetNode().Get<CreativeView>();
  _creativeView->SetModel(model);
  _creativeView->OnCreativeVisibleAction.Subscribe(this, &CreativeWidgetBase::OnBecomeVisible);
  // A refused widget is destroyed before the model learns of its view, so widgetView does not
  // point to it.
  if (!OnInit(*model)) return GetNode().Destroy();
  model->widgetView = _creativeView;
  _creativeView->ShowLoadingCircleIfNeeded();
  _creativeView->ShowOfferTimerIfNeeded();
}

void CreativeWidgetBase::OnBecomeVisible() {
  // The service chooses the picture, and a large one must not cover the game.
  Engine::Node& frame = _frame->GetNode();
  const Engine::Vec2 share = frame.Size() / GetNode().Size();
  // A frame of 300 by 200 in a node of 150 by 150 has shares of 2 and 1.33, so it is scaled to
  // 0.5. A frame that fits keeps a scale of 1.
  frame.SetLocalScale(1 / std::max({1.f, share.x, share.y}));
  _creativeView->MyModel()->SendAnalyticsEventIfNeeded(CreativeEventType::WidgetImpression);
}

void CreativeWidgetBase::SetArea(CreativeWidgetArea::Type type, int order) const {
  // Kept in the model, so the slot is still known when the widget is gone.
  _creativeView->MyModel()->WidgetAreaKey = {type, order};
}

void CreativeWidgetBase::OnClick() {
  if (_creativeView->IsLoadingInProgress()) return;
  SoundManager::Instance->Play(SoundManager::BUTTON_CLICK);
  _creativeView->MyModel()->SendAnalyticsEventIfNeeded(CreativeEventType::WidgetClick);
  _creativeView->ExecuteCTA({this, &CreativeWidgetBase::OnCTAExecuted});
}

void CreativeWidgetBase::OnCTAExecuted() {
  Utils::ExecuteAfterEndOfFrame(this, [this] { GetNode().Destroy(); });
}

void CreativeWidgetBase::OnDestroy() {
  if (LifecycleFlags::IsApplicationQuitting || !GetNode().Parent()) return;
  // The area is found through the parent, so a widget that was moved reports to the slot it is in
  // now.
  if (auto* area = GetNode().Parent()->Get<CreativeWidgetArea>()) area->OnWidgetDestroy(*this);
}

}  // namespace OrvikCore::Creative
