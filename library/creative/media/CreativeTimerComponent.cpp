/*
 * Keeps the text hidden until Init brings a model, then runs a routine that rewrites it whenever
 * the model's seconds left go down. When none are left, EndOffer marks the model as no longer
 * relevant and destroys this node and the creative's views.
 */
#include "library/creative/media/CreativeTimerComponent.h"

#include "framework/utils/Logging.h"
#include "library/creative/CreativeView.h"

namespace OrvikCore::Creative {
namespace {

constexpr int64_t MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;

/// "01:02:03", and "2.01:02:03" from a day on.
std::string FormatTimeSpan(int64_t seconds) {
  // 93784 seconds give "1." here and 02:03:04 below; 3723 seconds give no day part and 01:02:03.
  const std::string days = seconds >= DAY ? fmt::format("{}.", seconds / DAY) : "";
  return fmt::format("{}{:02}:{:02}:{:02}", days, seconds % DAY / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

}  // namespace

void CreativeTimerComponent::OnCreate() {
  _timer = GetNode().Get<Engine::Text>();
  if (!_timer) return Utils::SystemLogError("_timer is null!");
  _timer->SetEnabled(false);
}

void CreativeTimerComponent::Init(CreativeModelPtr model) {
  MyModel = std::move(model);
  if (!_timer) return Utils::SystemLogError("_timer is null!");
  _timer->SetEnabled(true);
  StartRoutine(CountDown());
}

Engine::Routine CreativeTimerComponent::CountDown() {
  while ((_timeLeftTimeSpan = MyModel->GetTimeLeft()) > 0) {
    _timer->SetText(FormatTimeSpan(_timeLeftTimeSpan));
    // The model is asked again rather than a second counted here, so a jump from 10 to 7 shows 7
    // at once.
    co_await Engine::Until([this] { return MyModel->GetTimeLeft() < _timeLeftTimeSpan; });
  }
  EndOffer();
}

void CreativeTimerComponent::EndOffer() const {
  GetNode().Destroy();
  MyModel->isRelevant = false;
  // Either view is null when the creative has none of that kind.
  for (const CreativeView* view : {MyModel->widgetView, MyModel->popupView}) {
    if (view) view->GetNode().Destroy();
  }
}

}  // namespace OrvikCore::Creative
