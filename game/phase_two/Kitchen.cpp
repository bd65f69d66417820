/*
 * Small helpers for theme, pictures, pointer, movement and sound that keep no state of their own.
 * What lasts between calls is in GameData and the sound manager.
 */
#include "game/phase_two/Kitchen.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "framework/utils/Resources.h"
#include "game/state/GameData.h"
#include "game/state/GameUtils.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using OrvikCore::SoundManager;

namespace Kitchen {

void DrawThemeOfRandomChef() {
  if (GameData::Character() != CharacterKind::Random) return;
  // Any shape but the circle narrows the draw.
  const bool onlyShapes = GameData::CurrentShapeType != ShapeType::Circle;
  GameData::PhaseTwoRandomChefIndex = Game::Utils::GetRandomCharacterIndex(onlyShapes);
}

std::string Themed(const std::string& path) { return fmt::format("Themes/{}/{}", GameData::PhaseTwoTheme(), path); }

void ShowAtNativeSize(Image& image, const std::string& path) {
  // The sprite goes first, since the native size is taken from it.
  image.SetSprite(OrvikCore::Utils::LoadFromResources<Sprite>(path));
  image.SetNativeSize();
}

// Measured in the parent's space, as local positions are, so the node must have a parent.
Vec2 PointerBeside(const Node& node) { return node.Parent()->ToLocal(Input::PointerPosition()); }

void Follow(Node& tool, Vec2 target) {
  constexpr float FOLLOW_RATE = 20;
  // Covers a share of what remains, so the tool slows as it nears: at 60 frames a second, a third
  // each frame.
  const Vec2 moveTo = Lerp(tool.LocalPosition(), target, Time::Delta() * FOLLOW_RATE);
  tool.SetLocalPosition(moveTo);
}

void Silence(int channel) {
  // The manager may be gone first when the app quits.
  if (SoundManager::instance && SoundManager::instance->IsPlaying(channel)) SoundManager::instance->Stop(channel);
}

bool Chance(int percent) { return Random::Range(0, 100) < percent; }

void MaybeRemark(int percent) {
  // Checked before the draw, so no chance is used up while a voice plays.
  if (SoundManager::instance->IsPlaying(SoundManager::VOICES_CHANNEL)) return;
  if (Chance(percent)) Game::Utils::PlayCheffMakingSound();
}

}  // namespace Kitchen
