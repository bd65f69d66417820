/*
 * Asks for a year, digit by digit, and lets through only one that gives an adult's age.
 * OnTapNumber fills the slots, and the last digit leads either to ShrinkAway and EndPassed or to
 * Reject, which empties the slots for another try. Once the window starts to shrink, taps are
 * ignored until the next Init, which also restores the pose, so one gate can serve many times.
 * OnCreate must have run before Init, as it records that pose.
 */
#include "shell/windows/ParentalGateDate.h"

#include <chrono>

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "framework/utils/Screen.h"
#include "shell/localization/LocalizedText.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {
namespace {

namespace Tween = Engine::Tween;

constexpr float PORTRAIT_TABLET_SCALE = 0.75f;
constexpr float CLOSE_SECONDS = 0.3f;
constexpr float SHAKE_SECONDS = 0.5f;
constexpr float SHAKE_DEGREES = -10;
constexpr float SHAKE_DISTANCE = 50;

int CurrentYear() {
  using namespace std::chrono;
  // The clock is read as local time, so the year changes at the player's own midnight.
  const local_time<milliseconds> now{milliseconds(Engine::Time::LocalMilliseconds())};
  return static_cast<int>(year_month_day(floor<days>(now)).year());
}

void PlayClick() { SoundManager::instance->Play(SoundManager::BUTTON_CLICK); }

}  // namespace

void ParentalGateDate::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("window", _window);
  fields("dateDigitsTexts", _dateDigitsTexts);
  fields.Operation("OnTapNumber", this, &ParentalGateDate::OnTapNumber);
  fields.Operation("OnTapUndo", this, &ParentalGateDate::OnTapUndo);
  fields.Operation("OnTapClose", this, &ParentalGateDate::OnTapClose);
}

void ParentalGateDate::OnCreate() {
  // Comes before the pose is recorded, so that RestorePose brings back the size already reduced
  // for a tablet.
  FitToScreen();
  _startScale = _window->LocalScale();
  _startPosition = _window->AnchoredPosition();
}

void ParentalGateDate::FitToScreen() {
  if (Utils::GetScreenType() == ScreenType::PortraitTablet) {
    _window->SetLocalScale(_window->LocalScale() * PORTRAIT_TABLET_SCALE);
  }
}

void ParentalGateDate::Init(Action onRightAnswer, Action onWrongAnswer) {
  _onRightAnswer = std::move(onRightAnswer);
  _onWrongAnswer = std::move(onWrongAnswer);
  _isClosing = false;
  // This also calls off a closing that is under way, whose end would run the new action unasked.
  RestorePose();
  ResetDate();
  GetNode().SetActive(true);
  // The gate is made before any text is loaded, and outlives a change of language.
  for (LocalizedText* text : GetNode().GetAllInChildren<LocalizedText>()) text->Refresh();
}

void ParentalGateDate::RestorePose() {
  Tween::Stop(_window);
  _window->SetLocalScale(_startScale);
  _window->SetLocalRotation(0);
  _window->SetAnchoredPosition(_startPosition);
}

void ParentalGateDate::ResetDate() {
  for (const auto& slot : _dateDigitsTexts) slot->SetText("");
  _currentdigit = 0;
}

void ParentalGateDate::OnTapNumber(int number) {
  if (_isClosing) return;
  PlayClick();
  _dateDigitsTexts.at(_currentdigit++)->SetText(std::to_string(number));
  // The check waits for the last slot. With four slots, the counter is 3 after the third tap and
  // the method ends here; after the fourth it is 4 and the year is judged.
  if (_currentdigit < _dateDigitsTexts.size()) return;

  if (IsAdultsYear()) {
    ShrinkAway(&ParentalGateDate::EndPassed);
  } else {
    Reject();
  }
}

void ParentalGateDate::OnTapUndo() {
  if (_isClosing) return;
  PlayClick();
  // The counter points at the next free slot, so it steps back first and then empties the last
  // digit. With no digit entered, only the click is heard.
  if (_currentdigit > 0) _dateDigitsTexts[--_currentdigit]->SetText("");
}

void ParentalGateDate::OnTapClose() {
  if (_isClosing) return;
  PlayClick();
  ShrinkAway(&ParentalGateDate::EndClosed);
}

// Needs every slot filled, as std::stoi throws on text without a number. OnTapNumber calls it only
// then.
bool ParentalGateDate::IsAdultsYear() const {
  std::string digits;
  for (const auto& slot : _dateDigitsTexts) digits += slot->GetText();
  // The slots are joined in order, so 1, 9, 8 and 5 make 1985. Only years are compared, so the age
  // is one too high for somebody whose birthday is still to come this year.
  const int age = CurrentYear() - std::stoi(digits);
  // Both limits are excluded: an age of exactly MIN_AGE or MAX_AGE is rejected.
  return age > MIN_AGE && age < MAX_AGE;
}

void ParentalGateDate::Reject() {
  WindowManager::instance->PlayHideSound();
  ResetDate();
  // A shake that began during another would come to rest askew.
  RestorePose();
  Tween::PunchRotation(_window, SHAKE_DEGREES, {.time = SHAKE_SECONDS});
  Tween::PunchPosition(_window, {SHAKE_DISTANCE, 0}, {.time = SHAKE_SECONDS});
}

void ParentalGateDate::ShrinkAway(void (ParentalGateDate::*onEnd)()) {
  // Set before the tween starts, so that no tap can change the digits or begin a second closing
  // while the window shrinks.
  _isClosing = true;
  Tween::ScaleTo(_window, Engine::Vec2(0),
                 {.time = CLOSE_SECONDS, .ease = Engine::Ease::InBack, .onComplete = {this, onEnd}});
}

void ParentalGateDate::EndPassed() {
  // An action that fails must not leave the invisible gate swallowing every touch.
  if (const Action action = std::exchange(_onRightAnswer, {})) Engine::Log::Guarded(action);
  // The action may itself call Init, which clears the flag and activates the gate. Switching the
  // node off after that would hide the gate just reopened.
  const bool wasReopened = !_isClosing;
  if (!wasReopened) GetNode().SetActive(false);
  OnCloseAction(true);
  SendAnalyticsEventIfPossible(Outcome::PassParentalGate);
}

void ParentalGateDate::EndClosed() {
  // The node is switched off before the action here, so an action that calls Init leaves the gate
  // open without the check that EndPassed makes.
  GetNode().SetActive(false);
  if (const Action action = std::exchange(_onWrongAnswer, {})) action();
  OnCloseAction(false);
  SendAnalyticsEventIfPossible(Outcome::DidNotPassParentalGate);
}

void ParentalGateDate::SendAnalyticsEventIfPossible(Outcome action) {
  // The entry is replaced by a fresh one as it is sent, and a category of 0 sends nothing.
  if (_nextAnalytics.category != 0) OnAnalyticsEvent(std::exchange(_nextAnalytics, {}), action);
}

}  // namespace OrvikCore
