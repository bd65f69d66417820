#pragma once

#include "engine/core/Math.h"

/// Draws the world through the graphics driver.
namespace Engine::Display {

/// Draws into memory, and returns when that is done. Needs no window.
void DrawOffscreen();
/// Draws into the current window of that many pixels, scaled to fill `area` of it.
void DrawToWindow(Vec2 windowSize, const Rect& area);
/// Of the latest drawing.
int DrawCalls();

}  // namespace Engine::Display
