/*
 * Starts ready-made tweens on properties of nodes and controls. Each function reads the present
 * value as the start, supplies a lambda that writes the property, and leaves the rest to the local
 * Play helper. That helper takes a tween from the pool, fills it and plays it, so the first step
 * is already taken when the handle comes back. A later tween of the same property does not stop an
 * earlier one; the caller has to do that through the handle.
 */
#include "shell/toolkit/easing/ExtensionMethods.h"

namespace SimpleEasing::ExtensionMethods {
namespace {

template <class T>
Engine::RoutineHandle Play(Engine::Object& target, T from, T to, const Playback& playback, auto setter) {
  // The setter is bound to the target, because the lambdas hold only a plain reference to it. The
  // handle belongs to the first pass, since each further pass of a repeating tween runs as a
  // routine of its own.
  return Tween::Get<T>({&target, setter}, from, to, playback.settings, playback.onComplete)->Play();
}

}  // namespace

Engine::RoutineHandle Move(Engine::Node& node, Engine::Vec2 to, const Playback& playback) {
  return Play(node, node.Position(), to, playback, [&node](Engine::Vec2 value) { node.SetPosition(value); });
}

Engine::RoutineHandle MoveLocal(Engine::Node& node, Engine::Vec2 to, const Playback& playback) {
  return Play(node, node.LocalPosition(), to, playback, [&node](Engine::Vec2 value) { node.SetLocalPosition(value); });
}

Engine::RoutineHandle Scale(Engine::Node& node, Engine::Vec2 to, const Playback& playback) {
  return Play(node, node.LocalScale(), to, playback, [&node](Engine::Vec2 value) { node.SetLocalScale(value); });
}

Engine::RoutineHandle Rotate(Engine::Node& node, float to, const Playback& playback) {
  // The angle is eased as a plain number and does not take the shorter way round: from 350 to 10
  // it runs down through 180.
  return Play(node, node.Rotation(), to, playback, [&node](float value) { node.SetRotation(value); });
}

Engine::RoutineHandle MoveAnchored(Engine::Node& node, Engine::Vec2 to, const Playback& playback) {
  return Play(node, node.AnchoredPosition(), to, playback,
              [&node](Engine::Vec2 value) { node.SetAnchoredPosition(value); });
}

Engine::RoutineHandle MovePivot(Engine::Node& node, Engine::Vec2 to, const Playback& playback) {
  return Play(node, node.Pivot(), to, playback, [&node](Engine::Vec2 value) { node.SetPivot(value); });
}

Engine::RoutineHandle MoveAnchorMin(Engine::Node& node, Engine::Vec2 to, const Playback& playback) {
  // The other corner is read anew at each step. A start value captured here would undo a
  // MoveAnchorMax running at the same time.
  return Play(node, node.AnchorMin(), to, playback,
              [&node](Engine::Vec2 value) { node.SetAnchors(value, node.AnchorMax()); });
}

Engine::RoutineHandle MoveAnchorMax(Engine::Node& node, Engine::Vec2 to, const Playback& playback) {
  // Reads the lower corner at each step, so that both corners can be moved by separate tweens.
  return Play(node, node.AnchorMax(), to, playback,
              [&node](Engine::Vec2 value) { node.SetAnchors(node.AnchorMin(), value); });
}

Engine::RoutineHandle MoveOffsetMin(Engine::Node& node, Engine::Vec2 to, const Playback& playback) {
  // As with the anchors, the opposite offset is fetched at each step and handed back as it is.
  return Play(node, node.OffsetMin(), to, playback,
              [&node](Engine::Vec2 value) { node.SetOffsets(value, node.OffsetMax()); });
}

Engine::RoutineHandle MoveOffsetMax(Engine::Node& node, Engine::Vec2 to, const Playback& playback) {
  return Play(node, node.OffsetMax(), to, playback,
              [&node](Engine::Vec2 value) { node.SetOffsets(node.OffsetMin(), value); });
}

Engine::RoutineHandle Resize(Engine::Node& node, Engine::Vec2 to, const Playback& playback) {
  return Play(node, node.SizeDelta(), to, playback, [&node](Engine::Vec2 value) { node.SetSizeDelta(value); });
}

Engine::RoutineHandle Fade(Engine::CanvasGroup& group, float to, const Playback& playback) {
  // The value is written without a clamp. From 0 to 1 with BackOut, alpha reaches about 1.1 before
  // it settles at 1.
  return Play(group, group.alpha, to, playback, [&group](float value) { group.alpha = value; });
}

Engine::RoutineHandle Fill(Engine::Image& image, float to, const Playback& playback) {
  return Play(image, image.FillAmount(), to, playback, [&image](float value) { image.SetFillAmount(value); });
}

Engine::RoutineHandle TintMaterial(Engine::Drawable& drawable, Engine::Color to, const Playback& playback) {
  // The material is asked for again at each step and not held, so the tween keeps no reference to
  // a material that may be replaced meanwhile.
  return Play(drawable, drawable.GetMaterial().color, to, playback,
              [&drawable](Engine::Color value) { drawable.GetMaterial().color = value; });
}

Engine::RoutineHandle ChangeMinWidth(Engine::LayoutElement& element, float to, const Playback& playback) {
  return Play(element, element.MinWidth(), to, playback, [&element](float value) { element.SetMinWidth(value); });
}

Engine::RoutineHandle ChangeMinHeight(Engine::LayoutElement& element, float to, const Playback& playback) {
  return Play(element, element.MinHeight(), to, playback, [&element](float value) { element.SetMinHeight(value); });
}

Engine::RoutineHandle Scroll(Engine::ScrollRect& view, Engine::Vec2 to, const Playback& playback) {
  // Writes both axes at each step, so it competes with a tween of a single axis on the same view.
  return Play(view, view.NormalizedPosition(), to, playback,
              [&view](Engine::Vec2 value) { view.SetNormalizedPosition(value); });
}

Engine::RoutineHandle ScrollHorizontally(Engine::ScrollRect& view, float to, const Playback& playback) {
  // Touches one axis only, so it can run beside ScrollVertically with its own length and easing.
  return Play(view, view.HorizontalNormalizedPosition(), to, playback,
              [&view](float value) { view.SetHorizontalNormalizedPosition(value); });
}

Engine::RoutineHandle ScrollVertically(Engine::ScrollRect& view, float to, const Playback& playback) {
  return Play(view, view.VerticalNormalizedPosition(), to, playback,
              [&view](float value) { view.SetVerticalNormalizedPosition(value); });
}

}  // namespace SimpleEasing::ExtensionMethods
