/*
 * Walks the scene tree and reads the game's global counters to find damage that raises no error by
 * itself. One check looks for nodes whose place is no longer a finite number, the other for
 * switches, sounds, nodes and memory left behind. Both stop at the first fault and throw its
 * description.
 */
#include "tests/monkey/Checks.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/WindowManager.h"
#include "tools/drive/Driver.h"

namespace Testing::Checks {
namespace {

using namespace Engine;
using namespace OrvikCore;

// About twice what the home screen needs. A leak passes them within one outing.
constexpr size_t MAX_KEPT_NODES = 400;
constexpr size_t MAX_ROUTINES = 40;
constexpr size_t MAX_TWEENS = 40;
// The shift is done in int before it widens: 96 gives 100,663,296, but 2048 or more would
// overflow.
constexpr size_t MAX_TEXTURE_BYTES = 96 << 20;

void Require(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error(fault);
}

// A count equal to the limit still passes.
void RequireAtMost(size_t count, size_t limit, const char* what) {
  Require(count <= limit, fmt::format("{} {} are left on the home screen", count, what));
}

// Counts the given nodes and all their descendants.
size_t CountNodes(const std::vector<Node*>& nodes) {
  size_t count = 0;
  for (const Node* node : nodes) count += 1 + CountNodes(node->Children());
  return count;
}

}  // namespace

void EveryNodeIsSomewhere() {
  const auto lost = Drive::Driver::FindAll([](const Node& node) {
    const Vec2 corner = node.ToWorld(node.Size());
    // One sum tests both coordinates: infinity or NaN in either makes it non-finite, and opposite
    // infinities add up to NaN.
    return !std::isfinite(corner.x + corner.y);
  });
  if (!lost.empty()) throw std::runtime_error(lost.front()->Path() + " has no finite place");
}

void NothingIsLeftOver() {
  Require(WindowManager::instance->IsBackButtonEnable, "The back key stays switched off");
  Require(!SoundManager::instance->IsPlaying(SoundManager::LOOPS_CHANNEL), "A kitchen sound loops on");
  Require(!World::Kept().FindRoot("Canvas"), "An old screen was kept");
  Require(!Input::WantsText, "The keyboard stays up");
  RequireAtMost(CountNodes(World::Kept().Roots()), MAX_KEPT_NODES, "kept nodes");
  RequireAtMost(Routines::Count(), MAX_ROUTINES, "routines");
  RequireAtMost(Tween::TotalCount(), MAX_TWEENS, "tweens");
  RequireAtMost(Texture::TotalBytes(), MAX_TEXTURE_BYTES, "bytes of textures");
}

}  // namespace Testing::Checks
