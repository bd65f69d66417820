/*
 * Derives pictures from live ones without altering them: a copy of a node tree filtered by
 * component type, and a copy of a texture with its pixels adjusted.
 */
#include "game/snapshot/PizzaPictures.h"

#include "engine/render/Effects.h"
#include "engine/scene/NodeBuilder.h"

namespace PizzaPictures {
namespace {

using namespace Engine;

bool IsLooks(const Component& component) {
  return dynamic_cast<const Graphic*>(&component) || dynamic_cast<const Mask*>(&component) ||
         dynamic_cast<const Shadow*>(&component);
}

}  // namespace

Node* CopyLooks(const Node& original, Node& parent) { return &NodeBuilder::Copy(original, &parent, IsLooks); }

TexturePtr BiteFilling(const Texture& tray) {
  constexpr uint8_t FULL = 255;
  Pixels pixels = tray.GetPixels();
  for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += 4) {
    // A pixel with alpha 254 or less becomes fully transparent white; only opaque ones keep their
    // colour.
    if (pixel[3] < FULL) std::ranges::copy(std::initializer_list<uint8_t>{FULL, FULL, FULL, 0}, pixel);
    // Black 0, 0, 0 becomes 1, 0, 0, a change too small to see.
    pixel[0] = std::max<uint8_t>(pixel[0], 1);
  }
  return Texture::Create(std::move(pixels));
}

}  // namespace PizzaPictures
