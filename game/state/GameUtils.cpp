/*
 * Answers questions that hang on a theme's number, and builds nodes from packaged templates.
 * Themes that lack sounds or cheese of their own are mapped onto an earlier theme's number. A
 * remark takes three steps: the random card is replaced by a drawn theme, the theme is mapped to a
 * voice, and that voice's count bounds the draw.
 */
#include "game/state/GameUtils.h"

#include <limits>

#include "engine/core/Random.h"
#include "game/state/GameConstants.h"
#include "game/state/GameData.h"
#include "shell/sound/SoundManager.h"

namespace Game::Utils {
namespace {

using enum CharacterKind;

constexpr int MAX_DRAWS = 100'000;

constexpr int Index(CharacterKind kind) { return static_cast<int>(kind); }

/// The later themes borrow the remarks of an earlier one.
int ToppingVoiceOf(int theme) {
  switch (static_cast<CharacterKind>(theme)) {
    case Christmass:
    case Pirate: return Index(Regular);
    case Kawaii: return Index(Sweet);
    case American: return Index(Unicorn);
    default: return theme;
  }
}

}  // namespace

// The upper bound of the draw is exclusive, so themes run from 0 to 8. Six of the nine offer
// shapes, so few draws are normally needed.
int GetRandomCharacterIndex(bool onlyShapes) {
  for (int draws = 1;; ++draws) {
    const int theme = Engine::Random::Range(0, GameConstants::NUMBER_OF_CHEFS);
    // Tested before the shapes are, so the last draw is returned whatever it offers and the loop
    // must end.
    if (draws == MAX_DRAWS) {
      Engine::Log::Info("Fail Safe!!!");
      return theme;
    }
    if (!onlyShapes || CharacterKindExtensionMethods::HasShapes(static_cast<CharacterKind>(theme))) return theme;
  }
}

// Nothing is stored here: two calls for the random card can give different themes, so a caller
// that needs one theme throughout must keep the result.
int ThemeOrFreshDraw(int kind) { return kind == Index(Random) ? GetRandomCharacterIndex(false) : kind; }

void PlayCheffMakingSound() {
  Engine::Random::Seed(Engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // The voice must be settled before the count is asked, since only the first five themes have
  // one. Pirate, 6, becomes voice 1 with 6 remarks, of which 1 to 4 are drawn.
  const int voice = ToppingVoiceOf(ThemeOrFreshDraw(GameData::CharacterIndex));
  // A voice's last two remarks are never drawn.
  const int remark = Engine::Random::Range(1, GetAddToppingsSoundsAmount(voice) - 1);
  OrvikCore::SoundManager::instance->Play(fmt::format("Add Toppings Chef {} {}", voice, remark), 1, 1,
                                          OrvikCore::SoundManager::VOICES_CHANNEL);
}

int GetAddToppingsSoundsAmount(int chef) {
  const auto kind = static_cast<CharacterKind>(chef);
  switch (kind) {
    case Sweet: return 5;
    case Regular:
    case Crazy: return 6;
    case Halloween: return 8;
    case Unicorn: return 10;
    default: Engine::Log::Error("No case found for {}", ToString(kind)); return 5;
  }
}

// Differs from the mapping for topping remarks: Halloween and Unicorn have their own voices there,
// but borrow one here.
int GetCharacterIndexForSound(int kind) {
  switch (static_cast<CharacterKind>(kind)) {
    case Halloween:
    case Christmass:
    case Pirate: return Index(Regular);
    case Unicorn:
    case Kawaii:
    case American: return Index(Sweet);
    default: return kind;
  }
}

int GetCheeseForCharacter(int kind) {
  switch (static_cast<CharacterKind>(kind)) {
    case Halloween: return Index(Regular);
    case Unicorn: return Index(Sweet);
    case American: return Index(Christmass);
    default: return kind;
  }
}

void SetRectTransformLeft(Engine::Node& rect, float left) {
  rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax());
}

// The offset is measured from the anchor towards the right, so a margin of 20 is stored as -20.
void SetRectTransformRight(Engine::Node& rect, float right) {
  rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y});
}

void SetRectTransformTop(Engine::Node& rect, float top) {
  rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top});
}

void SetRectTransformBottom(Engine::Node& rect, float bottom) {
  rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
}

Engine::Node* InstantiateFromResources(const std::string& path, Engine::Node* parent,
                                       bool (*isWanted)(const Engine::Node&)) {
  if (const Engine::TemplatePtr prefab = Engine::Template::Load(path)) {
    Engine::Node* made = prefab->Instantiate(parent);
    if (!isWanted || isWanted(*made)) return made;
    // The check needs a made node, so a refused one is destroyed again and logged with the same
    // line as a missing template.
    made->Destroy();
  }
  Engine::Log::Error("prefab is null for path[{}]", path);
  return nullptr;
}

}  // namespace Game::Utils
