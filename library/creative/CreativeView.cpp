/*
 * Runs the shared life of widgets and pop-ups: hidden at first, shown when the count of open
 * picture requests is back at zero, destroyed when a picture fails. The owner sets the model
 * before it asks for the offer timer or the action, since both use it unchecked. The loading
 * circle is a routine that polls the same count each frame. On destruction a pop-up can hand its
 * creative back to a widget area.
 */
#include "library/creative/CreativeView.h"

#include "engine/core/Time.h"
#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/utils/Timers.h"
#include "library/creative/CreativeManager.h"
#include "library/creative/CreativeUtils.h"
#include "library/creative/media/CreativeTimerComponent.h"
#include "shell/localization/rtl/RTLUtils.h"

namespace OrvikCore::Creative {
namespace {

// A full turn takes 3.6 seconds; a frame of 0.02 seconds turns the circle by -2 degrees.
constexpr float LOADING_DEGREES_PER_SECOND = -100;

}  // namespace

void CreativeView::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("canvsGroup", _canvsGroup);
  fields("loadingCircle", _loadingCircle);
  fields("offerTag", _offerTag);
}

void CreativeView::OnCreate() {
  if (CreativeManager::Instance) CreativeManager::Instance->OnCreativeViewCreated(*this);
  _loadingCircle->SetActive(false);
  _canvsGroup->alpha = 0;
}

// A pop-up closed without its action having run leaves a widget behind, so the creative stays
// reachable. That needs a model that is still relevant and has a widget, and an area that is found
// and empty. Nothing is created while the application quits.
void CreativeView::OnDestroy() {
  if (LifecycleFlags::IsApplicationQuitting) return;
  if (CreativeManager::Instance) CreativeManager::Instance->OnCreativeViewDestroy(*this);

  const bool isDismissedPopup = _model && _model->popupView == this && !_model->creativeCTA.DidActionExecuted();
  if (!isDismissedPopup || !_model->isRelevant || !_model->hasWidget) return;
  CreativeWidgetArea* area = CreativeWidgetArea::Find(_model->WidgetAreaKey);
  if (area && !area->HasWidget()) area->CreateWidget(_model);
}

void CreativeView::RequestTexture(CreativeTextureComponent* creativeTexture, const std::string& url,
                                  bool shouldSetNativeSizeOnSuccess) {
  if (url.empty()) {
    Utils::SystemLogError("url is null or empty!");
    return GetNode().Destroy();
  }
  if (!creativeTexture) {
    Utils::SystemLogError("creativeTexture is null for url[{}]", url);
    return GetNode().Destroy();
  }
  // Counted before the request is made, because the answer can come inside the call. Counting
  // afterwards would let that answer take the number below zero.
  ++_textureRequestsInProgress;
  // The view may be gone when the answer comes, so the callback tests its reference first.
  creativeTexture->RequestTexture(url, [self = Engine::Ref(this), target = Engine::Ref(creativeTexture),
                                        shouldSetNativeSizeOnSuccess](bool isSuccess) {
    if (self) self->OnTextureAnswer(target, isSuccess, shouldSetNativeSizeOnSuccess);
  });
}

// One failure destroys the node, whatever the other requests bring. With two pictures at hand the
// count goes 1, 0, 1, 0: the first zero schedules a check, the second replaces it, and the view
// appears once, on the next frame.
void CreativeView::OnTextureAnswer(CreativeTextureComponent* creativeTexture, bool isSuccess,
                                   bool shouldSetNativeSize) {
  --_textureRequestsInProgress;
  if (!isSuccess) return GetNode().Destroy();
  if (shouldSetNativeSize) creativeTexture->MyImage()->SetNativeSize();
  if (_textureRequestsInProgress > 0) return;

  // A picture that is at hand answers at once, possibly before the next one is asked for.
  _pendingCheck.Stop();
  _pendingCheck = Utils::ExecuteNextFrame(this, [this] { BecomeVisibleIfComplete(); });
}

void CreativeView::BecomeVisibleIfComplete() {
  // Tested again because a frame has passed: another picture may have been requested, or the node
  // doomed, since the check was scheduled.
  if (_textureRequestsInProgress > 0 || GetNode().IsDoomed()) return;
  _canvsGroup->alpha = 1;
  OnCreativeVisibleAction();
}

void CreativeView::SetText(Engine::Text& element, const std::string& textKey, const std::string& textFallback) {
  if (textKey.empty()) return element.GetNode().SetActive(false);
  const std::string text = CreativeManager::Instance->CurrentBaseData.GetLocalizationText(textKey, textFallback);
  RTLUtils::SetRTLText(text, {}, &element);
}

// The model's texture requests count only for its widget, and only if there is a pop-up to open. A
// pop-up looks at its own requests alone.
bool CreativeView::IsLoadingInProgress() const {
  if (_textureRequestsInProgress > 0) return true;
  if (!_model || _model->widgetView != this || !_model->hasPopup) return false;
  return std::ranges::any_of(_model->textureRequests, [](const auto& request) { return !request->isDone; });
}

void CreativeView::ShowLoadingCircleIfNeeded() {
  if (IsLoadingInProgress()) StartRoutine(TurnLoadingCircle());
}

Engine::Routine CreativeView::TurnLoadingCircle() {
  _loadingCircle->SetActive(true);
  while (IsLoadingInProgress()) {
    _loadingCircle->SetLocalRotation(_loadingCircle->LocalRotation() +
                                     LOADING_DEGREES_PER_SECOND * Engine::Time::Delta());
    co_await Engine::NextFrame();
  }
  _loadingCircle->SetActive(false);
}

void CreativeView::ShowOfferTimerIfNeeded() const {
  if (!_model->HasTimer() || !_offerTag) return;
  _offerTag->SetActive(true);
  _offerTag->GetInChildren<CreativeTimerComponent>()->Init(_model);
}

// For a widget with a pop-up, success means that the pop-up opened; the creative's action is left
// to that pop-up. In the other case success is what the action reports. A failure in either case
// never calls onSuccess.
void CreativeView::ExecuteCTA(Engine::Callback<> onSuccess) {
  if (_model->hasPopup && _model->popupView != this) {
    if (CreativeUtils::OpenPopup(_model)) onSuccess();
    return;
  }
  _model->creativeCTA.Execute([onSuccess = std::move(onSuccess)](bool result) {
    if (result) onSuccess();
  });
}

}  // namespace OrvikCore::Creative
