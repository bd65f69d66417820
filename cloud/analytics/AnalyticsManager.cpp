/*
 * Sends single events to the cloud service and acts on the replies. SendEventWithSource adds the
 * current scene and window, then hands over to SendEvent, which either drops the event or sends it
 * and remembers the scene counter. The reply goes to OnReply, which notes refused kinds and a new
 * session interval, and from there to Show, which passes on creatives and end-session cards. The
 * counter links both ends: a reply is shown only if the counter has not moved since its event
 * left.
 */
#include "cloud/analytics/AnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "cloud/Catalogue.h"
#include "cloud/protocol/OrvikCloudManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "framework/utils/Timers.h"
#include "framework/utils/TypeName.h"
#include "shell/buttons/SceneButtonsCanvasBase.h"
#include "shell/settings/SettingsManager.h"
#include "shell/windows/ParentalGateDate.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Analytics {
namespace {

using Engine::EnumName;
using Engine::Json;
using OrvikCloud::Catalogue;

constexpr float BUTTON_CANVAS_CHECK_INTERVAL = 0.1f;
constexpr float LONGEST_WAIT_FOR_BUTTON_CANVAS = 3;

AnalyticsResponse NotSent() {
  AnalyticsResponse reply;
  reply.resultType = AnalyticsResponse::ResultType::Error;
  reply.isLocalResponse = true;
  return reply;
}

// Any outcome other than PassParentalGate counts as not passed. A category of 0 becomes None,
// which AddGameEventToBatch refuses.
GameEvent GateEvent(const ParentalGateDate::AnalyticsInfo& context, ParentalGateDate::Outcome outcome) {
  using namespace GameEventTypes;
  const bool didPass = outcome == ParentalGateDate::Outcome::PassParentalGate;
  GameEvent event{.category = static_cast<Category>(context.category),
                  .groupId = context.groupId,
                  .action = didPass ? Action::PassParentalGate : Action::DidNotPassParentalGate,
                  .contentId = context.contentId,
                  .position = context.position,
                  .info = context.info,
                  .publishTimestamp = context.publishTimestamp};
  if (context.subCategory) event.subCategory = static_cast<SubCategory>(*context.subCategory);
  return event;
}

}  // namespace

void AnalyticsManager::OnInstanceCreated() {
  Engine::Scenes::OnLoaded.Subscribe(this, &AnalyticsManager::OnSceneLoaded);
  Engine::Scenes::OnUnloaded.Subscribe(this, &AnalyticsManager::OnSceneUnloaded);
  ParentalGateDate::OnAnalyticsEvent.Subscribe(
      this, [this](const auto& context, auto outcome) { AddGameEventToBatch(GateEvent(context, outcome)); });
}

void AnalyticsManager::SendEvent(EventType eventType, Json values, OnFinish onFinish) {
  // A dropped event still calls onFinish, at once and before SendEvent returns, with an error
  // marked as local.
  if (!Catalogue::ShouldSendAnalyticsEvents() || _dontSendEventsToTypes.contains(eventType)) {
    if (onFinish) onFinish(NotSent());
    return;
  }

  // Indexing a null value turns it into an object, so callers may pass nullptr for an event
  // without values.
  values["event_name"] = EnumName(eventType);
  // The counter is copied when the event leaves, for OnReply to compare later. OnReply runs before
  // onFinish, so the callback finds the manager already updated.
  const auto onResponse = [self = Engine::Ref(this), eventType, counter = _sceneLoadedCounter,
                           onFinish](const std::string& text) {
    const AnalyticsResponse reply(text);
    self->OnReply(reply, eventType, counter);
    if (onFinish) onFinish(reply);
  };
  OrvikCloud::OrvikCloudManager::Instance->SendOperation("analytics_event", {{"analytics_data", std::move(values)}},
                                                         onResponse, {.shouldLog = false});
}

void AnalyticsManager::SendEventWithSource(EventType eventType, Json values, OnFinish onFinish) {
  values["source_scene"] = EnumName(_currentSceneName);
  values["source_game_scene"] = _currentGameSceneName;
  // Without an active window of type Window, source_window is left out. The typeid of the
  // dereferenced pointer names the actual class of the window, not the base.
  if (const auto* window = dynamic_cast<Window*>(WindowManager::Instance->GetActiveWindow())) {
    values["source_window"] = Utils::FullTypeName(typeid(*window));
  }
  if (_gameContentGetter) values["source_game_content"] = _gameContentGetter();
  SendEvent(eventType, std::move(values), std::move(onFinish));
}

void AnalyticsManager::SendRateAppEvent() { SendEventWithSource(EventType::RateApp, nullptr); }

void AnalyticsManager::SendWindowOpenEvent(const std::string& windowName) {
  SendEventWithSource(EventType::WindowOpen, {{"window_name", windowName}});
}

void AnalyticsManager::SendSignupNewsletterEvent() { SendEventWithSource(EventType::SignupNewsletter, nullptr); }

void AnalyticsManager::OnReply(const AnalyticsResponse& reply, EventType eventType, int sceneLoadedCounter) {
  // Has to come before the return below, since a refusal is itself a failed reply.
  if (reply.isBadVersion) _dontSendEventsToTypes.insert(eventType);
  if (!reply.IsResultOk()) {
    if (Utils::IsEditor()) {
      Utils::SystemLogError("Analytics event error! eventType[{}] error[{}]", EnumName(eventType), reply.error);
    }
    return;
  }

  // An override of 900 is taken, while 300, or the 0 of a reply without one, leaves the interval
  // as it was. This precedes the scene check, so a late reply can still set it.
  if (eventType == EventType::SessionStart && reply.intervalOverride >= MINIMUM_NEW_SESSION_INTERVAL) {
    _newSessionInterval = reply.intervalOverride;
  }
  if (sceneLoadedCounter != _sceneLoadedCounter || Catalogue::IsGameInReview()) return;

  // Widgets take the corners that the scene's own buttons leave free, so those have to be there first.
  const bool needsButtons = SceneNameExtensionMethods::CanHaveCreativeWidgets(_currentSceneName);
  const auto canShow = [needsButtons] { return !needsButtons || SceneButtonsCanvasBase::IsReady(); };
  // Holds its own copies of the reply and the counter, because the wait can outlast this call. The
  // counter is compared again since the scene may change during the wait.
  const auto show = [=, this] {
    if (sceneLoadedCounter == _sceneLoadedCounter) Show(reply, eventType);
  };
  Utils::ExecuteOnCondition(this, canShow, show, BUTTON_CANVAS_CHECK_INTERVAL, LONGEST_WAIT_FOR_BUTTON_CANVAS);
}

void AnalyticsManager::Show(const AnalyticsResponse& reply, EventType eventType) const {
  reply.ExecuteCreativeIfAny();
  if (SettingsManager::Instance->ExtraSettings().useNewEndSession && eventType == EventType::SceneOpen &&
      _currentSceneName == SceneName::Snapshot) {
    reply.ExecuteEndSessionIfAny();
  }
}

}  // namespace OrvikCore::Analytics
