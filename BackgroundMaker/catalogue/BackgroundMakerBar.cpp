/*
 * Opens and closes the panel in answer to button clicks, thumb drags, tool strokes and
 * deselection. Those handlers work through Scale, which flips _isActive and starts Unfold at once,
 * or Fold after the collapse button has gone. A thumb drag folds the panel and sets
 * _reopensAfterDrag; the end of the drag, or of the stroke for a tool, consumes that flag and
 * opens it again. Listeners hear of the opening when the last tween completes, but of the closing
 * before the panel moves.
 */
#include "BackgroundMaker/catalogue/BackgroundMakerBar.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/GeneralUtils.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumb.h"
#include "BackgroundMaker/painting/BackgroundMakerTool.h"
#include "BackgroundMaker/view/BackgroundMakerWorldInteractionManager.h"
#include "framework/utils/Screen.h"
#include "framework/utils/Timers.h"

namespace BackgroundMaker {

using namespace Engine;

namespace {

// The grid, and beside it the column of tabs.
constexpr float OPEN_WIDTH = 471, WIDE_OPEN_WIDTH = 641, CLOSED_WIDTH = 176;
// Offsets of the bar's lower edge, so the larger one draws that edge up and makes the bar short.
constexpr float OPEN_BOTTOM = 15, CLOSED_BOTTOM = 825;
constexpr float FADE_TIME = 0.05f, WIDEN_TIME = 0.1f, DROP_TIME = 0.15f, RISE_TIME = 0.1f;

}  // namespace

void BackgroundMakerBar::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("collapseButton", _collapseButton);
  fields("bar", _bar);
  fields("opacity", _opacity);
}

void BackgroundMakerBar::OnCreate() {
  AnimatedButtonBase::OnButtonClickAction.Subscribe(this, &BackgroundMakerBar::OnButtonClick);
  BackgroundMakerThumb::OnThumbBeginDragAction.Subscribe(this, [this](BackgroundMakerThumb&) { OnThumbBeginDrag(); });
  BackgroundMakerThumb::OnThumbEndDragAction.Subscribe(this, [this](BackgroundMakerThumb&) { OnThumbEndDrag(); });
  BackgroundMakerTool::OnToolEndDragAction.Subscribe(this,
                                                     [this](const StrokeEnd& end) { OnToolEndDrag(end.isAfterClick); });
  BackgroundMakerWorldInteractionManager::OnDeselectAction.Subscribe(this, &BackgroundMakerBar::OnDeselect);
}

void BackgroundMakerBar::OnButtonClick(ButtonType buttonType) {
  if (buttonType == ButtonType::HamburgerMenu && !_isActive) {
    // The menu opens over a room without the bar: a stroke that is still painting must not bring it back under it.
    _reopensAfterDrag = false;
    return;
  }
  const bool toggles = buttonType == ButtonType::Collapse || buttonType == ButtonType::Edit;
  // The menu button gets this far only when the bar is open, so the flip closes it.
  if (toggles || buttonType == ButtonType::HamburgerMenu) ScaleWithSound(!_isActive);
}

void BackgroundMakerBar::OnThumbBeginDrag() {
  _reopensAfterDrag = true;
  Scale(false);
}

void BackgroundMakerBar::OnThumbEndDrag() {
  // A tool may go on painting after the finger has left.
  if (!IsToolCategory(BackgroundMakerManager::Instance->GetCategoryType())) ReopenAfterDrag();
}

void BackgroundMakerBar::OnToolEndDrag(bool isAfterClick) {
  if (!isAfterClick) ReopenAfterDrag();
}

void BackgroundMakerBar::ReopenAfterDrag() {
  // Clearing the flag as it is read lets one drag reopen the bar no more than once.
  if (std::exchange(_reopensAfterDrag, false)) ScaleWithSound(true);
}

void BackgroundMakerBar::OnDeselect() {
  if (_isActive) ScaleWithSound(false);
}

void BackgroundMakerBar::ScaleWithSound(bool value) {
  Scale(value);
  GeneralUtils::PlaySound(value ? "Bar Opens" : "Bar Closes");
}

void BackgroundMakerBar::Scale(bool value) {
  if (std::exchange(_isActive, value) == value) return;
  // All three tweens run on _bar, so one call ends whatever is left of the opposite movement.
  Tween::Stop(_bar);
  if (value) return Unfold();
  OnBarSetActiveAction(false);
  OrvikCore::Utils::SetTimer(this, _collapseButton->AnimateInOut(false), [this] {
    // The bar may have been opened again during the wait, and must not fold then.
    if (!_isActive) Fold();
  });
}

void BackgroundMakerBar::Unfold() {
  const auto onOpened = [this] {
    _collapseButton->AnimateInOut(true);
    OnBarSetActiveAction(true);
  };
  _opacity->blocksRaycasts = true;
  TweenOpacity(1, 0);
  TweenWidth(OrvikCore::Utils::IsWideScreen() ? WIDE_OPEN_WIDTH : OPEN_WIDTH, 0);
  // Widens from 0 to 0.1 s, then drops until 0.25 s, when onOpened brings the collapse button and
  // tells the listeners.
  TweenBottom(OPEN_BOTTOM, {.time = DROP_TIME, .delay = WIDEN_TIME, .onComplete = {this, onOpened}});
}

void BackgroundMakerBar::Fold() {
  _opacity->blocksRaycasts = false;
  TweenBottom(CLOSED_BOTTOM, {.time = RISE_TIME});
  TweenWidth(CLOSED_WIDTH, RISE_TIME);
  // The bar rises until 0.1 s and narrows until 0.2 s; the fade waits 0.1 + 0.1 - 0.05 = 0.15 s,
  // so it ends together with the narrowing.
  TweenOpacity(0, RISE_TIME + WIDEN_TIME - FADE_TIME);
}

void BackgroundMakerBar::TweenOpacity(float opacity, float delay) {
  Tween::ValueTo(_bar, _opacity->alpha, opacity, {this, [this](float value) { _opacity->alpha = value; }},
                 {.time = FADE_TIME, .delay = delay});
}

void BackgroundMakerBar::TweenWidth(float width, float delay) {
  Tween::ValueTo(_bar, _bar->Size().x, width, {this, [this](float value) { _bar->SetSize({value, _bar->Size().y}); }},
                 {.time = WIDEN_TIME, .delay = delay, .ease = Ease::Linear});
}

void BackgroundMakerBar::TweenBottom(float offset, Tween::Options options) {
  const auto setBottom = [this](float value) { _bar->SetOffsets({_bar->OffsetMin().x, value}, _bar->OffsetMax()); };
  Tween::ValueTo(_bar, _bar->OffsetMin().y, offset, {this, setBottom}, std::move(options));
}

}  // namespace BackgroundMaker
