#include "device/desktop/DialogView.h"

#include "engine/animation/Tween.h"
#include "engine/input/Input.h"

namespace Device {
namespace {

constexpr float POP_FROM_SCALE = 0.8f;
constexpr float POP_TIME = 0.25f;

}  // namespace

void DialogView::Open(AlertDialog dialog) {
  _dialog = std::move(dialog);
  _title->SetText(_dialog.title);
  _message->SetText(_dialog.message);
  _positiveLabel->SetText(_dialog.positive.label);
  _negativeLabel->SetText(_dialog.negative.label);

  GetNode().KeepAcrossScenes();
  Engine::Input::BackInterceptor = {this, &DialogView::OnBack};
  Engine::Tween::ScaleFrom(_panel, Engine::Vec2(POP_FROM_SCALE), {.time = POP_TIME, .ease = Engine::Ease::OutBack});
}

void DialogView::Close() {
  GetNode().SetActive(false);
  GetNode().Destroy();
}

void DialogView::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("panel", _panel);
  fields("title", _title);
  fields("message", _message);
  fields("positiveLabel", _positiveLabel);
  fields("negativeLabel", _negativeLabel);
  fields.Operation("OnPositive", this, &DialogView::OnPositive);
  fields.Operation("OnNegative", this, &DialogView::OnNegative);
}

void DialogView::OnBack() {
  if (_dialog.cancelable) Close();
}

void DialogView::Answer(const AlertDialog::Button& button) {
  Close();
  if (button.onClick) button.onClick();
}

}  // namespace Device
