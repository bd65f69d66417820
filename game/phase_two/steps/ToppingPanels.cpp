// The fifth step: toppings are taken from two panels, one after the other.

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/utils/Resources.h"
#include "framework/utils/Timers.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/state/GameData.h"
#include "game/state/GameUtils.h"
#include "game/toppings/ThumbnailItem.h"
#include "shell/scenes/ScreenLoader.h"
#include "shell/toolkit/parts/ExtensionFunctions.h"
#include "shell/windows/WindowManager.h"

using namespace Engine;

namespace {

/// How far the list sinks to be out of sight.
constexpr float LIST_DROP = 400;
// Also the delay before `FinishPanel` starts the next panel, so that the thumbnails are exchanged
// only once the list is down.
constexpr float LIST_SLIDE_TIME = 0.5f;
/// A new panel is shown this far along, over the width of its content, and glides back from there.
constexpr float PREVIEW_DISTANCE = 1750;
constexpr float THUMBNAIL_HEIGHT = 290;
constexpr int RANDOM_THEMES = 3;
constexpr int RANDOM_ITEMS_PER_THEME = 4;

/// Draws `count` numbers, each again and again until it differs from those before.
std::vector<int> DrawDistinct(int count, const std::function<int()>& draw) {
  // Ends the search when there are fewer different numbers than asked for. With 4 wanted out of 3,
  // the fourth is drawn 100,000 times, and then the repeated number is accepted, so the result
  // always has `count` entries but may hold duplicates.
  constexpr int MAX_DRAWS = 100'000;
  std::vector<int> drawn;
  while (std::ssize(drawn) < count) {
    int number = draw();
    for (int draws = 1; std::ranges::count(drawn, number) > 0; ++draws) {
      if (draws == MAX_DRAWS) {
        Log::Info("Fail Safe!!!");
        break;
      }
      number = draw();
    }
    drawn.push_back(number);
  }
  return drawn;
}

// Content that fits its viewport has nowhere to scroll and counts as being at the start, so the
// glide in `SmoothScrollToStart` ends at once.
bool IsAtStart(const ScrollRect& list) {
  // The position is worked out from coordinates, and so may never be exactly 0.
  constexpr float TOLERANCE = 1e-4f;
  const bool canScroll = list.Content()->Size().x > list.Viewport()->Size().x;
  return !canScroll || list.HorizontalNormalizedPosition() <= TOLERANCE;
}

}  // namespace

void PreparationPhaseTwoController::StartPrep5() {
  currentPrepLevel = PrepLevel::Prep5;
  prep5->SetActive(true);
  dough->SetParent(prep5);
  dough->SetAsFirstSibling();
  if (!isZoomedDough) {
    // The sauce was skipped, so its catch area is still the ladle's.
    ScaleCatchArea(*dough, LADLE_PRECISION);
    ZoomDough(0.5f);
  }

  Node* list = &scroller->GetNode();
  const Callback<> arrive{this, &PreparationPhaseTwoController::PlayAppear};
  Tween::MoveFrom(list, Tween::Y(list->LocalPosition().y - LIST_DROP),
                  {.time = LIST_SLIDE_TIME, .delay = 1, .ease = Ease::OutSine, .isLocal = true, .onComplete = arrive});
  // Runs alongside the list's entrance, which takes 1.5 s with its delay.
  StartRoutine(PreparePanel());
}

Routine PreparationPhaseTwoController::PreparePanel() {
  // Ends a glide still running on the panel before, whose loop looks at this flag every frame. The
  // new glide clears it about a second later, when the old one has long seen it.
  stopScroll = true;
  const NodeRef content = scroller->Content();
  // One thumbnail is removed per frame, and the new panel is built only when none is left, so old
  // and new never share the row.
  while (content->ChildCount() > 0) {
    content->Child(0)->Destroy();
    co_await NextFrame();
  }
  BuildPanel(PanelIndex);
  co_await Seconds(0.01);
  // The short wait above comes before the content's width is read, as that width depends on the
  // new thumbnails. For a content 7000 wide the list starts at 1750 / 7000 = 0.25.
  scroller->SetHorizontalNormalizedPosition(PREVIEW_DISTANCE / content->Size().x);
  co_await Seconds(0.99);
  // A tap on the home button in that second is on its way out of the kitchen, and the back key must work where it goes.
  if (IsLastPanel() && !OrvikCore::ScreenLoader::instance->IsLoadingScreen()) DisableHomeButton();
  StartRoutine(SmoothScrollToStart(scroller));
}

Routine PreparationPhaseTwoController::SmoothScrollToStart(Ref<ScrollRect> list) {
  // Asked now: the next button moves on to the last panel while the first may still be gliding.
  const bool leadsToOven = IsLastPanel();
  stopScroll = false;
  while (list && !stopScroll && !IsAtStart(*list)) {
    // The speed is a distance per frame, and dividing it by the width turns it into a share of the
    // content. Wide and narrow panels thus glide equally fast: at a speed of 25, the preview
    // distance of 1750 takes about 70 frames.
    const float step = snapScrollRelativeSpeed / list->Content()->Size().x;
    list->SetHorizontalNormalizedPosition(std::max(0.f, list->HorizontalNormalizedPosition() - step));
    co_await NextFrame();
  }
  // Also reached when `stopScroll` cut the glide short, so the button to the oven still appears. A
  // list destroyed in the meantime shows none.
  if (list && leadsToOven) ShowNextButton("BakeAppear");
}

void PreparationPhaseTwoController::BuildPanel(int panelIndex) {
  const PanelParams& panel = panelParams.at(panelIndex);
  const auto spacing = static_cast<float>(panel.spaceingX);
  auto* row = scroller->Content()->Get<HorizontalLayoutGroup>();
  row->SetPadding({.left = spacing, .right = spacing});
  row->SetSpacing(spacing);

  if (GameData::Character() == CharacterKind::Random) return BuildRandomPanel(panel);
  const ThemeToppings toppings = FindToppings(panel, GameData::CharacterIndex);
  // A theme without an entry gives empty toppings, and the row stays empty.
  for (int number = 0; toppings && number < toppings.params->thumbnailsCount; ++number) {
    AddThumbnail(panel, toppings, number, ThumbnailItem::CHOSEN_CHEF);
  }
}

// Shows up to 3 x 4 = 12 thumbnails. A theme without an entry, or an item without a sprite, makes
// it fewer.
void PreparationPhaseTwoController::BuildRandomPanel(const PanelParams& panel) {
  for (const int theme : DrawDistinct(RANDOM_THEMES, [] { return Game::Utils::GetRandomCharacterIndex(false); })) {
    const ThemeToppings toppings = FindToppings(panel, theme);
    if (!toppings) continue;
    const auto drawItem = [&toppings] { return Random::Range(0, toppings.params->thumbnailsCount); };
    for (const int number : DrawDistinct(RANDOM_ITEMS_PER_THEME, drawItem))
      AddThumbnail(panel, toppings, number, theme);
  }
  const Node& content = *scroller->Content();
  // The thumbnails were added theme by theme; moving each to a random place mixes the themes.
  for (int i = 0; i < content.ChildCount(); ++i)
    content.Child(i)->SetSiblingIndex(Random::Range(0, content.ChildCount()));
}

// The result points into `panel`, so it must not outlive the panel's list of themes. An empty
// result tests false, and callers must check for it before they use `params` or `atlas`.
auto PreparationPhaseTwoController::FindToppings(const PanelParams& panel, int theme) -> ThemeToppings {
  const auto kind = static_cast<CharacterKind>(theme);
  const auto entry = std::ranges::find(panel.panelThemeParams, kind, &PanelThemeParams::characterKind);
  if (entry == panel.panelThemeParams.end()) {
    Log::Error("No case found for characterKind[{}]", ToString(kind));
    return {};
  }
  const std::string path = fmt::format(fmt::runtime(panel.thumbsAtlasPath), theme);
  return {theme, OrvikCore::Utils::LoadFromResources<Atlas>(path), &*entry};
}

void PreparationPhaseTwoController::AddThumbnail(const PanelParams& panel, const ThemeToppings& toppings,
                                                 int itemNumber, int chefIndex) {
  // The pattern receives the item's number first and the theme second, so a pattern like
  // "item{}_{}" with item 2 of theme 5 gives "item2_5".
  const std::string name = fmt::format(fmt::runtime(panel.thumbsNamesPrefix), itemNumber, toppings.theme);
  const SpritePtr sprite = toppings.atlas->GetSprite(name);
  if (!sprite) return Log::Error("sprite is null for name[{}] theme[{}]", name, toppings.theme);
  const PanelThemeParams& params = *toppings.params;
  // Items beyond the end of the list have one variant. With amounts {3, 2}, item 1 has 2 and item
  // 2 has 1.
  const int variants = itemNumber < std::ssize(params.itemsAmount) ? params.itemsAmount[itemNumber] : 1;
  CreateScrollerItem(sprite, toppings.atlas, itemNumber, panel.addingItem, params.itemScale, variants, chefIndex);
}

void PreparationPhaseTwoController::CreateScrollerItem(const SpritePtr& sprite, const AtlasPtr& atlas, int itemNumber,
                                                       const TemplatePtr& itemUserPrefab, float itemScale,
                                                       int itemsAmount, int chefIndex) {
  auto* thumbnail = firstItemPrefab->Instantiate<ThumbnailItem>(scroller->Content());
  thumbnail->Instantiate(itemNumber, itemUserPrefab, atlas, itemsAmount, chefIndex);
  // The slot follows the picture's width but keeps one height for the whole row. A sprite of 200 x
  // 150 at scale 1.2 gets a slot of 240 x 290 and a picture of 240 x 180.
  const Vec2 size = sprite->size * itemScale;
  thumbnail->GetNode().SetSize({size.x, THUMBNAIL_HEIGHT});
  thumbnail->image->SetSprite(sprite);
  ExtensionFunctions::SetNativePivot(*thumbnail->image);
  thumbnail->image->GetNode().SetSize(size);
}

void PreparationPhaseTwoController::DisableHomeButton() {
  // The back key is switched off together with the button, or it would remain a second way out.
  OrvikCore::WindowManager::instance->IsBackButtonEnable = false;
  homeButton->Get<Button>()->SetInteractable(false);
  Tween::ScaleTo(homeButton, Vec2(0), {.time = 0.5f, .ease = Ease::OutElastic});
}

void PreparationPhaseTwoController::FinishPanel() {
  HideNextButton();
  Node* list = &scroller->GetNode();
  // Read before the list starts to sink, because the way back up has to end at this height.
  const float shownY = list->LocalPosition().y;
  Tween::MoveTo(list, Tween::Y(shownY - LIST_DROP), {.time = LIST_SLIDE_TIME, .ease = Ease::OutSine, .isLocal = true});
  if (IsLastPanel()) {
    list->Destroy(LIST_SLIDE_TIME);
    StartRoutine(StartPrepOven());
    return;
  }
  // Raised before the timer fires, so `IsLastPanel` may already hold while the first panel is
  // still gliding.
  ++PanelIndex;
  OrvikCore::Utils::SetTimer(this, LIST_SLIDE_TIME, [this] { StartRoutine(PreparePanel()); });
  // The list is down at 0.5 s, when the exchange begins, and comes up from 1 s to 1.5 s.
  // `PreparePanel` waits a second after building, so the glide starts only when the list is back.
  Tween::MoveTo(list, Tween::Y(shownY), {.time = LIST_SLIDE_TIME, .delay = 1, .ease = Ease::OutSine, .isLocal = true});
}
