/*
 * Chooses a chef to suggest, shows its picture and, on a tap, opens the Select scene with that
 * chef noted in `GameData`. `Init` chooses between moving the button out and sliding it in, so the
 * picture is set before the slide begins. Each choice reads the last state from the settings and
 * writes the new one back, which carries the round of suggestions over to later runs.
 */
#include "game/home/PlayNextButton.h"

#include <algorithm>

#include "engine/storage/Settings.h"
#include "framework/utils/Records.h"
#include "framework/utils/Resources.h"
#include "framework/utils/Texts.h"
#include "game/state/GameData.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/sound/SoundManager.h"

namespace OrvikCore {
namespace {

using PlayNextState = PlayNextButton::PlayNextState;

constexpr const char* STATE_KEY = "Game_LastPlayNextState";
constexpr int CARD_COUNT = static_cast<int>(CharacterKind::MyPizzeria) + 1;

PlayNextState LoadState() {
  PlayNextState state;
  // The stored number is checked because it becomes an index. Without a usable state the current
  // chef counts as the last one and as the only one suggested.
  const bool isUsable = Utils::TryLoadSerializableClassFromSettingStore(STATE_KEY, state) &&
                        state.lastCharacter >= CharacterKind::Sweet && state.lastCharacter <= CharacterKind::MyPizzeria;
  return isUsable ? state : PlayNextState{GameData::Character(), {GameData::Character()}};
}

/// The tests come before the wrap, so after the last card the first is suggested even if it is the current chef.
CharacterKind Following(const PlayNextState& state) {
  // With last 2, current 3 and a history of 2 and 4, this goes from 3 to 4 to 5 before the wrap.
  int next = static_cast<int>(state.lastCharacter) + 1;
  if (next == GameData::CharacterIndex) ++next;
  while (std::ranges::count(state.charactersHistory, static_cast<CharacterKind>(next)) > 0) ++next;
  return static_cast<CharacterKind>(next % CARD_COUNT);
}

std::string WidgetPath(CharacterKind kind) { return "PlayNext/" + Utils::ToLower(ToString(kind)) + "_widget"; }

}  // namespace

void PlayNextButton::PlayNextState::Describe(Engine::Fields& fields) {
  fields("lastCharacter", lastCharacter);
  fields("charactersHistory", charactersHistory);
}

void PlayNextButton::Describe(Engine::Fields& fields) {
  SlideInButton::Describe(fields);
  fields("image", _image);
}

void PlayNextButton::Init() {
  MoveOut();
  InitNextCharacter();
  SlideIn();
}

void PlayNextButton::InitNextCharacter() {
  PlayNextState state = LoadState();
  _nextCharacterKind = Following(state);
  // Emptied after the choice, which still needs the full list, and before the new chef is added,
  // who thus opens the next round.
  if (std::ssize(state.charactersHistory) >= CARD_COUNT) state.charactersHistory.clear();
  state.lastCharacter = _nextCharacterKind;
  state.charactersHistory.push_back(_nextCharacterKind);

  _image->SetSprite(Utils::LoadFromResources<Engine::Sprite>(WidgetPath(_nextCharacterKind)));
  // Saved when shown, not when tapped, so an ignored suggestion also counts as made.
  Engine::Settings::SetString(STATE_KEY, Engine::ToJson(state));
}

void PlayNextButton::OnClick() {
  if (ScreenLoader::instance->IsLoadingScreen()) return;
  SoundManager::instance->Play(SoundManager::BUTTON_CLICK);
  // Must be set before the load, which leaves this scene.
  GameData::NextCharacterToFocusOn = _nextCharacterKind;
  Engine::Scenes::Load("Select");
}

}  // namespace OrvikCore
