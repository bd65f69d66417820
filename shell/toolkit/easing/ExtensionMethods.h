/*
 * Declares one-call tweens for the properties of nodes, canvas groups, images, drawables, layout
 * elements and scroll views. The caller passes the target, the end value and a Playback, and gets
 * the handle of the running routine. The tween itself stays hidden: it comes from the pool and
 * returns there after a run that does not repeat.
 */
#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "shell/toolkit/easing/Tween.h"

/// Each plays a tween of one property from its present value. The steps do nothing once the target is gone.
namespace SimpleEasing::ExtensionMethods {

/// How one of these tweens runs.
struct Playback {
  // Copied into the tween at the start, so later changes to the settings do not affect a running
  // tween.
  TweenSettings settings;
  // Runs at the end of every pass, so a repeating tween calls it again and again. It is not called
  // for a tween that is stopped early. With a length of 0 it runs before the starting function has
  // returned.
  Tween::Completion onComplete;
};

Engine::RoutineHandle Move(Engine::Node& node, Engine::Vec2 to, const Playback& playback);
Engine::RoutineHandle MoveLocal(Engine::Node& node, Engine::Vec2 to, const Playback& playback);
Engine::RoutineHandle Scale(Engine::Node& node, Engine::Vec2 to, const Playback& playback);
Engine::RoutineHandle Rotate(Engine::Node& node, float to, const Playback& playback);
Engine::RoutineHandle MoveAnchored(Engine::Node& node, Engine::Vec2 to, const Playback& playback);
Engine::RoutineHandle MovePivot(Engine::Node& node, Engine::Vec2 to, const Playback& playback);
Engine::RoutineHandle MoveAnchorMin(Engine::Node& node, Engine::Vec2 to, const Playback& playback);
Engine::RoutineHandle MoveAnchorMax(Engine::Node& node, Engine::Vec2 to, const Playback& playback);
Engine::RoutineHandle MoveOffsetMin(Engine::Node& node, Engine::Vec2 to, const Playback& playback);
Engine::RoutineHandle MoveOffsetMax(Engine::Node& node, Engine::Vec2 to, const Playback& playback);
Engine::RoutineHandle Resize(Engine::Node& node, Engine::Vec2 to, const Playback& playback);
Engine::RoutineHandle Fade(Engine::CanvasGroup& group, float to, const Playback& playback);
Engine::RoutineHandle Fill(Engine::Image& image, float to, const Playback& playback);
Engine::RoutineHandle TintMaterial(Engine::Drawable& drawable, Engine::Color to, const Playback& playback);
Engine::RoutineHandle ChangeMinWidth(Engine::LayoutElement& element, float to, const Playback& playback);
Engine::RoutineHandle ChangeMinHeight(Engine::LayoutElement& element, float to, const Playback& playback);
Engine::RoutineHandle Scroll(Engine::ScrollRect& view, Engine::Vec2 to, const Playback& playback);
Engine::RoutineHandle ScrollHorizontally(Engine::ScrollRect& view, float to, const Playback& playback);
Engine::RoutineHandle ScrollVertically(Engine::ScrollRect& view, float to, const Playback& playback);

}  // namespace SimpleEasing::ExtensionMethods
