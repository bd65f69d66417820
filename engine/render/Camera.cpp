/*
 * Keeps enabled cameras in the order of their enabling and maps between world units and screen
 * pixels for the last of them.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"

namespace Engine {
namespace {

std::vector<Ref<Camera>> cameras;

}  // namespace

Camera* Camera::Main() {
  // Nothing removes a camera when it stops, so stopped and null entries are dropped here before
  // the last one is taken.
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera || !camera->IsRunning(); });
  return cameras.empty() ? nullptr : cameras.back().Get();
}

void Camera::OnEnable() { cameras.emplace_back(this); }

Rect Camera::View() const {
  const Vec2 reach = Screen::Size() * (_orthographicSize / Screen::Size().y);
  return {GetNode().Position() - reach, GetNode().Position() + reach};
}

Affine Camera::WorldToScreen() const {
  // A screen 1536 pixels high with a size of 5.12 gives 1536 / 10.24 = 150 pixels to a world unit.
  const float scale = Screen::Size().y / (2 * _orthographicSize);
  return Affine::From(-View().min * scale, 0, Vec2(scale));
}

void Camera::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("orthographicSize", _orthographicSize);
  fields("background", _background);
}

}  // namespace Engine
