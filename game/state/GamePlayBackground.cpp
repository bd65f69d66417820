/*
 * Dresses the table once, as its node is created: the theme number is settled first, then picks
 * both the tint and the decorations. The draw for the random card is kept in GameData, so a later
 * scene finds the same theme again. ThemedPicture asks Theme for it too, and whichever asks first
 * makes the draw.
 */
#include "game/state/GamePlayBackground.h"

#include <array>

#include "engine/render/Image.h"
#include "game/state/GameConstants.h"
#include "game/state/GameData.h"
#include "game/state/GameUtils.h"

namespace {

/// Added to the table's hue, saturation, lightness and alpha.
constexpr Engine::Vec4 DEFAULT_TINT{0, 0.175f, -0.05f, 0};
// Indexed by theme number, so the rows must keep the order of CharacterKind from Sweet, 0, to
// American, 8.
constexpr std::array<Engine::Vec4, GameConstants::NUMBER_OF_CHEFS> TINTS{{
    {-0.1666667f, 0.075f, 0.2f, 0},    // Sweet
    DEFAULT_TINT,                      // Regular, when drawn for the random chef
    DEFAULT_TINT,                      // Crazy
    {-0.3194444f, 0.15f, 0.05f, 0},    // Halloween
    {-0.25f, 0.2f, 0.1f, 0},           // Unicorn
    {-0.041666668f, 0.01f, -0.1f, 0},  // Christmass
    {0.03f, 0.2f, -0.05f, 0},          // Pirate
    {0.4f, 0, -0.05f, 0},              // Kawaii
    {0.52f, 0, -0.07f, 0},             // American
}};

}  // namespace

int GamePlayBackground::Theme() {
  if (GameData::Character() != CharacterKind::Random) return GameData::CharacterIndex;
  if (GameData::BackgroundRandomChefIndex == GameData::NOT_DRAWN_YET) {
    GameData::BackgroundRandomChefIndex = Game::Utils::GetRandomCharacterIndex(false);
  }
  return GameData::BackgroundRandomChefIndex;
}

void GamePlayBackground::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("backgroundMaterial", _backgroundMaterial);
  fields("everydayThings", _everydayThings);
}

void GamePlayBackground::OnCreate() {
  // Only a chosen Regular leaves the table as authored. A Regular drawn for the random card goes
  // on and takes row 1 of the tints.
  if (GameData::Character() == CharacterKind::Regular) return;
  const int theme = Theme();
  Tint(theme);
  Decorate(theme);
}

void GamePlayBackground::Tint(int theme) {
  // The card MyPizzeria, 10, lies past the last row, 8, and keeps the tint it has.
  if (theme < 0 || theme >= GameConstants::NUMBER_OF_CHEFS) {
    Engine::Log::Error("No case found for {}", ToString(static_cast<CharacterKind>(theme)));
    return;
  }
  Engine::Material material = _backgroundMaterial;
  material.SetVector("_HSLAAdjust", TINTS[theme]);
  GetNode().Get<Engine::Image>()->SetMaterial(material);
}

void GamePlayBackground::Decorate(int theme) {
  const std::string path = fmt::format("Themes/{}/DecorationsOnTable/DecorationsOnTable", theme);
  Engine::Node* decorations = nullptr;
  if (!Game::Utils::TryInstantiateFromResources<Engine::Node>(path, &GetNode(), decorations)) return;
  decorations->SetAsFirstSibling();
  // Hidden only once decorations were made, so a theme without them does not leave the table bare.
  if (_everydayThings) _everydayThings->SetActive(false);
}
