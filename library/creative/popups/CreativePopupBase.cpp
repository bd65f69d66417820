/*
 * Runs a creative's pop-up from its model to its closing. Init binds the view and lets the
 * subclass fill in the pictures through OnInit and Fill; the window scales in only when the view
 * reports the creative visible, and a routine destroys it if that takes too long. Both buttons end
 * in CloseWindow, the call-to-action by way of the view's ExecuteCTA.
 */
#include "library/creative/popups/CreativePopupBase.h"

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "framework/utils/Texts.h"
#include "framework/utils/Timers.h"
#include "library/creative/media/CreativeAudioComponent.h"
#include "library/creative/popups/WindowTweens.h"
#include "shell/sound/SoundManager.h"

namespace OrvikCore::Creative {
namespace {

using Analytics::CreativeEventType;
using Engine::Node;
using Engine::Vec2;

constexpr float LONGEST_WAIT_FOR_PICTURES = 3;
constexpr float FRAME_MARGIN = 50;

/// Moves a button by the service's offset, but never off the screen: that would leave no way out of the pop-up.
void MoveButton(Node& button, Vec2 offset, const Node& canvas) {
  const Node& frame = *button.Parent();
  const Engine::Rect screen = frame.WorldTransform().Inverse().Bounds(canvas.WorldRect());
  // Half the button is kept clear of each edge: with a screen from -500 to 500 and a button 100
  // wide, x = 480 becomes 450. Taking the smaller size keeps the two limits from crossing when the
  // button is larger than the screen; it then lands in the middle.
  const Vec2 margin = glm::min(button.Size(), screen.Size()) / 2.f;
  button.SetLocalPosition(
      glm::min(glm::max(button.LocalPosition() + offset, screen.min + margin), screen.max - margin));
}

}  // namespace

void CreativePopupBase::Describe(Engine::Fields& fields) {
  Window::Describe(fields);
  fields("window", _window);
  fields("frame", _frame);
  fields("ctaButton", _ctaButton);
  fields("closeButton", _closeButton);
  fields("ctaText", _ctaText);
  fields.Operation("OnCTAButtonClick", this, &CreativePopupBase::OnCTAButtonClick);
  fields.Operation("OnCloseButtonClick", this, &CreativePopupBase::OnCloseButtonClick);
}

void CreativePopupBase::Init(const CreativeModelPtr& model) {
  _creativeView = GetNode().Get<CreativeView>();
  _creativeView->SetModel(model);
  // Subscribed before OnInit requests the pictures, so that the event is not missed if they are
  // there at once.
  _creativeView->OnCreativeVisibleAction.Subscribe(this, &CreativePopupBase::OnBecomeVisible);
  if (!OnInit(*model)) return GetNode().Destroy();
  // Set only after OnInit succeeds, so the model does not point to a pop-up that was refused.
  model->popupView = _creativeView;
  _creativeView->ShowLoadingCircleIfNeeded();
  _creativeView->ShowOfferTimerIfNeeded();
}

void CreativePopupBase::Fill(const Serializable::CreativeDataSimpleBase& data, const std::string& frameUrl) {
  _creativeView->RequestTexture(_frame, frameUrl);
  _creativeView->RequestTexture(_ctaButton, data.ctaButtonImageUrl);
  _creativeView->RequestTexture(_closeButton, data.closeButtonImageUrl);
  CreativeView::SetText(*_ctaText, data.popupCTATextKey, data.popupCTATextFallback);
  // A url of nothing but spaces counts as no sound.
  if (!Utils::Trim(data.audioUrl).empty()) GetNode().Add<CreativeAudioComponent>()->Init(data.audioUrl);
}

Engine::Routine CreativePopupBase::GiveUpUnlessVisible() {
  co_await Engine::NextFrame();
  for (float timer = 0; !_didBecomeVisible; timer += Engine::Time::Delta()) {
    // Destroys the window directly, without the scaling out or a close event, since nothing has
    // been shown yet.
    if (timer > LONGEST_WAIT_FOR_PICTURES) co_return GetNode().Destroy();
    co_await Engine::NextFrame();
  }
}

void CreativePopupBase::OnBecomeVisible() {
  _didBecomeVisible = true;
  if (IsClosing()) return;  // Scaling in would take the place of the scaling out that ends it.
  FitPopupFrameToSreen(_frame->GetNode(), _ctaButton->GetNode(), _closeButton->GetNode());
  MyCreativeModel()->SendAnalyticsEventIfNeeded(CreativeEventType::PopupImpression);
  TweenIn(*_window);
}

void CreativePopupBase::FitPopupFrameToSreen(Node& frame, Node& ctaButton, Node& closeButton) const {
  const Node& canvas = Engine::Canvas::RootOf(frame)->GetNode();
  const Vec2 overhang(closeButton.Size().x, (ctaButton.Size().y + closeButton.Size().y) / 2);
  // Counts the parts of the buttons that stick out as well. A frame of 1850 by 850 with an
  // overhang of 100 each way needs 2000 by 1000; on a canvas of 1000 by 1000 the shares are 2 and
  // 1, so the scale is 0.5. The 1 in the max keeps a small frame from being enlarged.
  const Vec2 share = (frame.Size() + FRAME_MARGIN + overhang) / canvas.Size();
  frame.SetLocalScale(1 / std::max({1.f, share.x, share.y}));

  if (const auto* data = MyCreativeModel()->DataAs<Serializable::CreativeDataSimpleBase>()) {
    // Must follow the scaling: MoveButton converts the canvas into the space of the button's
    // parent, and that depends on the scale.
    MoveButton(ctaButton, data->ctaButtonOffset, canvas);
    MoveButton(closeButton, data->closeButtonOffset, canvas);
  }
}

void CreativePopupBase::OnCTAButtonClick() {
  if (IsClosing() || _creativeView->IsLoadingInProgress()) return;
  PlaySound(SoundManager::BUTTON_CLICK);
  MyCreativeModel()->SendAnalyticsEventIfNeeded(CreativeEventType::PopupCTAClick);
  _creativeView->ExecuteCTA({this, &CreativePopupBase::OnCTAExecuted});
}

void CreativePopupBase::OnCloseButtonClick() {
  // Unlike the call-to-action, closing is not held back by loading, so the player can leave while
  // something loads.
  if (IsClosing()) return;
  MyCreativeModel()->SendAnalyticsEventIfNeeded(CreativeEventType::PopupCloseClick);
  CloseWindow();
}

void CreativePopupBase::OnCTAExecuted() {
  Utils::ExecuteAfterEndOfFrame(this, [this] { CloseWindow(); });
}

void CreativePopupBase::CloseWindow() {
  // The window ends only when the scaling out is complete, through CloseWindowEnd.
  CloseOnce([this] { TweenOut(*_window, {this, &Window::CloseWindowEnd}); });
}

}  // namespace OrvikCore::Creative
