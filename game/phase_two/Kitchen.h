#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {
class Image;
class Node;
}  // namespace Engine

/// What the props of phase two have in common.
namespace Kitchen {

/// The tags of the colliders by which the props know one another.
inline constexpr const char* DOUGH_TAG = "Dough";
inline constexpr const char* ROLLER_TAG = "Roller";
inline constexpr const char* KNIFE_TAG = "Knife";
inline constexpr const char* POT_TAG = "Pot";

/// The clip of anything that flies off the screen.
inline constexpr const char* LEAVING_SOUND = "ItemDraggedOutofScreen";

/// With the random chef, draws a theme that has the chosen shape. Any other chef keeps their own.
void DrawThemeOfRandomChef();

/// The path of a resource in the folder of the current theme, which a random chef changes midway.
std::string Themed(const std::string& path);

/// Shows a packaged sprite at its native size. A missing one is logged and leaves the image empty.
void ShowAtNativeSize(Engine::Image& image, const std::string& path);

/// Where the pointer is, as a local position for this node.
Engine::Vec2 PointerBeside(const Engine::Node& node);

/// Takes a held tool this frame's share of the way to a local position.
void Follow(Engine::Node& tool, Engine::Vec2 target);

/// Stops a sound channel if it plays.
void Silence(int channel);

/// A draw that comes true so many times in a hundred.
bool Chance(int percent);

/// Lets the chef make a remark with that chance, unless a voice is being heard.
void MaybeRemark(int percent);

}  // namespace Kitchen
