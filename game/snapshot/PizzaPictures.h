#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

/// The pictures that the session end derives from the pizza and its tray.
namespace PizzaPictures {

/// Copies, under `parent`, the images and masks of a tree and none of its behaviour, so that the copy of a live pizza
/// neither grows a second cheese nor answers to touches and triggers.
Engine::Node* CopyLooks(const Engine::Node& original, Engine::Node& parent);

/// The tray's picture as bites are filled with it. Its soft shadow is left out, which would darken the real tray's, and
/// it has no black pixel, which the bite layer would take for uneaten pizza.
Engine::TexturePtr BiteFilling(const Engine::Texture& tray);

}  // namespace PizzaPictures
