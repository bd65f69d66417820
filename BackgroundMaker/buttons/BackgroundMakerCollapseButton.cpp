/*
 * Slides the tab sideways between its place behind the bar and one beside it, when AnimateInOut is
 * called. The hidden place depends on the screen's shape and is settled once the screen loader
 * exists; both directions of the slide are reckoned from it. The spins and toggles of the base
 * class are switched off, so a tap only announces the button's type.
 */
#include "BackgroundMaker/buttons/BackgroundMakerCollapseButton.h"

#include "engine/animation/Tween.h"
#include "framework/utils/Screen.h"
#include "shell/scenes/ScreenLoader.h"

namespace BackgroundMaker {

using namespace Engine;

namespace {

// Behind the left edge of the open bar, which it slides out of.
constexpr float HIDDEN_X = -315, WIDE_HIDDEN_X = -485, SLIDE_DISTANCE = 165;
constexpr float SHOW_TIME = 0.5f, HIDE_TIME = 0.25f;

}  // namespace

void BackgroundMakerCollapseButton::Describe(Fields& fields) {
  AnimatedButtonBase::Describe(fields);
  fields("graphicsImage", _graphicsImage);
  fields("connector", _connector);
}

void BackgroundMakerCollapseButton::OnFirstFrame() {
  // The base class starts with presses allowed, but this tab takes them only after it has slid
  // out.
  _isInteractable = false;
  StartRoutine(TakePlace());
}

Routine BackgroundMakerCollapseButton::TakePlace() {
  co_await Until([] { return OrvikCore::ScreenLoader::instance != nullptr; });
  _initialLocalXPosition = OrvikCore::Utils::IsWideScreen() ? WIDE_HIDDEN_X : HIDDEN_X;
  Node& connector = _connector->GetNode();
  connector.SetLocalPosition({_initialLocalXPosition, connector.LocalPosition().y});
}

float BackgroundMakerCollapseButton::AnimateInOut(bool value) {
  Node* connector = &_connector->GetNode();
  if (value) {
    SetVisible(true);
    // From -315 the tab goes to -480, and on a wide screen from -485 to -650.
    Tween::MoveTo(connector, Tween::X(_initialLocalXPosition - SLIDE_DISTANCE),
                  {.time = SHOW_TIME, .isLocal = true, .onComplete = {this, [this] { _isInteractable = true; }}});
    return SHOW_TIME;
  }
  _isInteractable = false;
  // The pictures are disabled only when the slide ends, so that it can be seen.
  Tween::MoveTo(
      connector, Tween::X(_initialLocalXPosition),
      {.time = HIDE_TIME, .ease = Ease::InExpo, .isLocal = true, .onComplete = {this, [this] { SetVisible(false); }}});
  return HIDE_TIME;
}

void BackgroundMakerCollapseButton::SetVisible(bool isVisible) {
  _connector->SetEnabled(isVisible);
  _graphicsImage->SetEnabled(isVisible);
}

}  // namespace BackgroundMaker
