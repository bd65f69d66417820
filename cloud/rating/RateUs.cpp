#include "cloud/rating/RateUs.h"

#include "cloud/rating/RatingFlow.h"
#include "engine/animation/Tween.h"
#include "engine/storage/Settings.h"
#include "framework/utils/SettingStore.h"

namespace OrvikCore {
namespace {

using Engine::Ease;

constexpr float SCALE_TIME = 0.5f;

}  // namespace

void RateUs::Describe(Engine::Fields& fields) {
  Window::Describe(fields);
  fields("window", _window);
  fields.Operation("RateApp", this, &RateUs::RateApp);
  fields.Operation("HideRateUsForever", this, &RateUs::HideRateUsForever);
}

void RateUs::OnFirstFrame() {
  // Opening would replace the closing tween, and the window would stay for good.
  if (IsClosing()) return;
  const Engine::Vec2 startScale = _window->LocalScale();
  _window->SetLocalScale(0);
  Engine::Tween::ScaleTo(_window, startScale, {.time = SCALE_TIME, .ease = Ease::OutBack});
}

void RateUs::RateApp() {
  if (!TakeChoice()) return;
  StartRoutine(RateAndClose());
  OnButtonClick(true);
}

void RateUs::HideRateUsForever() {
  if (!TakeChoice()) return;
  Engine::Settings::SetInt(Utils::HIDE_RATE_US_FOREVER_KEY, 1);
  HideRateUsForeverHandler();
  Close();
  OnButtonClick(true);
}

void RateUs::CloseWindow() {
  if (TakeChoice()) Close();
}

Engine::Routine RateUs::RateAndClose() {
  if (RatingFlow::RateAppDirect) co_await RatingFlow::RateAppDirect();
  // The flow can end without ever waiting, and the report of the closing must not come before that of the choice.
  co_await Engine::NextFrame();
  Close();
}

void RateUs::Close() {
  CloseOnce([this] {
    Engine::Tween::ScaleTo(_window, Engine::Vec2(0),
                           {.time = SCALE_TIME, .ease = Ease::InBack, .onComplete = {this, &RateUs::CloseWindowEnd}});
    OnButtonClick(false);
  });
}

}  // namespace OrvikCore
