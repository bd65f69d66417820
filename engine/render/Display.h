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
/// Whether a picture is kept of the part of the frame that stays the same, and copied instead of drawn again. On by
/// default; off, every frame is drawn piece by piece, as when measuring what drawing itself costs.
void KeepStillParts(bool keeps);

}  // namespace Engine::Display
