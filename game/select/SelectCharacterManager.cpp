/*
 * Runs the carousel from its opening move to the departure for the next scene. On the first frame
 * a routine waits until loading is over and the row has a current card, then moves to a requested
 * kind or to the next card in turn. Cards reach the scroll controller and the choice through the
 * shared instance, which is set on creation. The choice is left in GameData for the scenes that
 * follow. While another core scene is open, the canvas and soft masks are switched off.
 */
#include "game/select/SelectCharacterManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "game/state/GameData.h"
#include "game/state/GameUtils.h"
#include "game/state/Navigation.h"
#include "shell/scenes/GlobalEvents.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/sound/SoundManager.h"

using namespace OrvikCore;

namespace {

constexpr const char* INDEX_TO_FOCUS_ON_KEY = "SelectSceneButtonIndexToFocusOn";
/// Up to 3 January 2022, 00:00 local time, every visit opens on the same card.
constexpr int64_t ROTATION_STARTS_AFTER_MILLISECONDS = 1'641'168'000'000;
// This index is not reduced by the count, so the row needs at least two cards while it is in use,
// or at() throws.
constexpr int INDEX_BEFORE_ROTATION = 1;
constexpr int BUBBLE_SOUNDS = 3;

int IndexToFocusOn(int count) {
  if (Engine::Time::LocalMilliseconds() <= ROTATION_STARTS_AFTER_MILLISECONDS) return INDEX_BEFORE_ROTATION;
  // A negative setting counts as 0, and the remainder keeps a number from a longer row within this
  // one: 7 with 5 cards gives 2. The count must not be zero.
  return std::max(0, Engine::Settings::GetInt(INDEX_TO_FOCUS_ON_KEY)) % count;
}

}  // namespace

void SelectCharacterManager::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("scrollFocusController", _scrollFocusController);
  fields("canvas", _canvas);
  fields.Operation("OnTapHome", this, &SelectCharacterManager::OnTapHome);
}

void SelectCharacterManager::OnCreate() {
  Instance = this;
  GlobalEvents::OnCoreSceneOpen.Subscribe(this, &SelectCharacterManager::OnCoreAdditiveSceneOpen);
  GlobalEvents::OnCoreSceneClose.Subscribe(this, &SelectCharacterManager::OnCoreAdditiveSceneClose);
  const auto cards = _scrollFocusController->GetNode().GetAllInChildren<SelectCharacterButton>();
  _allButtons.assign(cards.begin(), cards.end());
  _scrollFocusController->OnBeforeSnapToScrollPoint.Subscribe(this, &SelectCharacterManager::OnBeforeSnapToScrollPoint);
}

Engine::Routine SelectCharacterManager::Enter() {
  // With no slide to wait for, the row still has to settle on its first card before it can move from there.
  co_await Engine::Until(
      [this] { return !ScreenLoader::instance->IsLoadingScreen() && _scrollFocusController->current; });
  const auto masks = _scrollFocusController->scrollRect->Content()->GetAllInChildren<Engine::SoftMask>();
  _softMasks.assign(masks.begin(), masks.end());

  // The exchange clears the request as it is read, so that it steers one visit and the next
  // returns to the rotation.
  if (const auto kind = std::exchange(GameData::NextCharacterToFocusOn, std::nullopt)) {
    FocusOnKind(*kind);
  } else {
    ShowEnterSceneTween();
  }
}

void SelectCharacterManager::FocusOnKind(CharacterKind kind) const {
  const auto card =
      std::ranges::find_if(_allButtons, [kind](const auto& each) { return each->MyCharacterKind() == kind; });
  // A kind that no card carries leaves the row where it is.
  if (card != _allButtons.end()) (*card)->FocusOnMe();
}

void SelectCharacterManager::ShowEnterSceneTween() {
  const int count = static_cast<int>(_allButtons.size());
  const int index = IndexToFocusOn(count);

  float& moveSeconds = _scrollFocusController->scrollMover->settings.animationLength;
  // The further along the card, the shorter the move: of 5 cards, index 0 takes 1 second and index
  // 4 takes 0.2. The usual length is put back right after the move is started, so that later taps
  // keep their own pace.
  const float usualSeconds = std::exchange(moveSeconds, 1 - static_cast<float>(index) / count);
  _allButtons.at(index)->FocusOnMe();
  moveSeconds = usualSeconds;

  // Wraps after the last card: with 5 cards, 4 is followed by 0. A visit with a requested kind
  // does not come here and so uses up no turn.
  Engine::Settings::SetInt(INDEX_TO_FOCUS_ON_KEY, (index + 1) % count);
}

void SelectCharacterManager::Select(CharacterKind characterKind) {
  SoundManager& sound = *SoundManager::instance;
  const std::string bubble = fmt::format("Ingr Bubble Opt {}", Engine::Random::Range(1, BUBBLE_SOUNDS + 1));
  sound.Play(bubble);
  // Stored before either way out, since the snapshot scene picks its theme and the chef's picture
  // by it.
  GameData::CharacterIndex = static_cast<int>(characterKind);

  // The decorating mode is loaded directly, with neither the chef's voice nor the slide.
  if (characterKind == CharacterKind::MyPizzeria) {
    Engine::Scenes::Load("BackgroundMaker");
    return;
  }
  const int voice = Game::Utils::ThemeOrFreshDraw(GameData::CharacterIndex);
  // The delay is the bubble's own length, so that the voice starts as the bubble ends.
  sound.PlayDelayed(fmt::format("Ingr Bubble Chef {}", voice), sound.GetSoundLength(bubble));
  ScreenLoader::instance->MoveToScene("PreparationPhaseOne", ScreenTransitionDirection::Right, Game::SLIDE_SECONDS,
                                      ScreenTransition::Slide);
}

void SelectCharacterManager::OnTapHome() { Game::SlideToHome(); }

void SelectCharacterManager::PlaySwipeSound(const ScrollPoint* from, const ScrollPoint& to) const {
  if (!from) return;
  // Sibling order stands for the order from left to right.
  const bool isRightward = from->GetNode().SiblingIndex() < to.GetNode().SiblingIndex();
  SoundManager::instance->Play(isRightward ? "Swipe Right" : "Swipe Left");
}

void SelectCharacterManager::OnBeforeSnapToScrollPoint(ScrollPoint* point) {
  PlaySwipeSound(_scrollFocusController->current, *point);
}

void SelectCharacterManager::SetVisible(bool isVisible) {
  _canvas->SetEnabled(isVisible);
  // The list is empty until Enter has passed its wait; before that only the canvas is switched.
  for (const auto& mask : _softMasks) mask->SetEnabled(isVisible);
}
