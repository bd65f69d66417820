#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Node;
class ScrollRect;
class Text;
}  // namespace Engine

namespace OrvikCore::Utils {

/// Widens `rect` to the text's width plus `minDelta`, up to `maxWidth`. Gives the width that it added.
float FitRectTransfromWidthToText(Engine::Node* rect, Engine::Text* text, float minDelta = 100, float maxWidth = 1024,
                                  bool shrinkTextIfNeeded = false);

/// Scales `content` so that its rectangle, or `rectToConsider` when that has a width, covers `screen`. Gives the scale.
float FitUIContentToScreen(Engine::Node* content, const Engine::Node* screen, Engine::Rect rectToConsider = {},
                           bool considerWidth = true, bool considerHeight = true);

/// The normalised position that would bring `centerOn` to the middle of the viewport.
Engine::Vec2 GetScrollRectCenteredNormalizedPosition(const Engine::ScrollRect* scrollRect,
                                                     const Engine::Node* centerOn);

}  // namespace OrvikCore::Utils
