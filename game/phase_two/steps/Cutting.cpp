// The second step: the ingredients come onto the board one by one and are cut.

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/phase_two/cutting/Knife.h"
#include "game/phase_two/cutting/SliceItem.h"
#include "game/state/GameUtils.h"

using namespace Engine;

namespace {

constexpr Vec2 KNIFE_REST{560, Knife::CUTTING_Y};
/// Where a cut item flies when it has no thumb beside the pot.
constexpr Vec2 OFF_SCREEN{-1000, 0};

}  // namespace

// Only an item that holds a `SliceItem` gets an entry in `sliceItems`. A type whose resource is
// missing has none, which is why `StartPrep3` and `SliceItemAfter` ask `contains` before they look
// it up.
void PreparationPhaseTwoController::InstantiateSliceItem(IngredientType type) {
  const std::string path = "PhaseTwo/Cutting/" + ResourceStem(type) + "-sliced";
  Node* item = nullptr;
  if (!Game::Utils::TryInstantiateFromResources<Node>(path, prep3Cutting, item)) return;
  if (auto* sliceItem = item->GetInChildren<SliceItem>(true)) {
    sliceItem->Init(this, stain);
    sliceItems[type] = item;
  } else {
    Log::Error("SliceItem is null for path[{}]", path);
    item->Destroy();
  }
}

// Runs when the board has finished sliding in, as the completion of the tween in
// `BringCuttingBoard`.
void PreparationPhaseTwoController::StartPrep3() {
  prep3Cooking->SetLocalPosition({-screen->Size().x, 0});
  SkipAppear();
  currentPrepLevel = PrepLevel::Prep3Cutting;

  // The position is read before the anchors change and written back after, so that anchoring the
  // knife to the middle does not make it jump.
  const Vec2 knifePosition = knife->Position();
  knife->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  knife->SetPosition(knifePosition);
  knife->Get<Knife>()->SwitchToCutMode();
  MoveKnifeToCuttingPosition();

  // A theme's only item lies on the board from the start.
  if (sliceItemsIngredientTypes.size() < 2) return;
  const IngredientType first = sliceItemsIngredientTypes.front();
  if (sliceItems.contains(first)) {
    MoveToCuttingBoard(sliceItems[first]);
  } else {
    Log::Error("Failed: sliceItems.TryGetValue(type[{}], out sliceItem)", ToString(first));
  }
}

void PreparationPhaseTwoController::MoveKnifeToCuttingPosition() {
  Tween::MoveTo(knife, KNIFE_REST, {.delay = 0.3f, .ease = Ease::InOutSine, .isLocal = true});
}

// The item glides to its parent's origin, and only on arrival is the whole picture swapped for the
// pieces to cut.
void PreparationPhaseTwoController::MoveToCuttingBoard(Node* item) {
  const Callback<> prepare{item, [item] { PrepareSliceItemToCut(*item); }};
  Tween::MoveTo(item, Vec2(0), {.ease = Ease::InOutSine, .isLocal = true, .onComplete = prepare});
}

void PreparationPhaseTwoController::PrepareSliceItemToCut(Node& item) {
  if (auto* whole = item.Get<Image>()) whole->SetEnabled(false);
  if (Node* assembly = item.Child(0)) assembly->SetActive(true);
}

// Null means that nothing follows, that the type is unknown or that the next item was never
// created. `FinishSlice` takes all three as the end of the cutting.
Node* PreparationPhaseTwoController::SliceItemAfter(IngredientType type) const {
  auto place = std::ranges::find(sliceItemsIngredientTypes, type);
  if (place == sliceItemsIngredientTypes.end()) {
    Log::Error("typeIndex[-1]");
    return nullptr;
  }
  if (++place == sliceItemsIngredientTypes.end()) return nullptr;
  if (sliceItems.contains(*place)) return sliceItems.at(*place);
  Log::Error("Failed: sliceItems.TryGetValue(nextType[{}], out nextSliceItem)", ToString(*place));
  return nullptr;
}

void PreparationPhaseTwoController::FinishSlice(IngredientType type) {
  // The next button may have cleared the board earlier in this very frame.
  if (currentPrepLevel > PrepLevel::Prep3Cutting) return;
  const NodeRef next = SliceItemAfter(type);
  // `at` throws for a type without an entry, and `SkipCutting` empties the map, so the check of
  // the level has to come first.
  const NodeRef finished = sliceItems.at(type);
  if (next) {
    MoveKnifeToCuttingPosition();
  } else {
    HideNextButton();
  }

  // Runs 1.3 s later (0.8 s of delay and 0.5 s of flight), so the next item sets out only when the
  // finished one has left the board.
  const auto goOn = [this, finished, next] {
    if (next) {
      MoveToCuttingBoard(next);
    } else {
      ZoomToCooking();
    }
    finished->Destroy();
  };
  const Vec2 target = thumbs.contains(type) ? thumbs[type]->Position() : OFF_SCREEN;
  Tween::MoveTo(finished, target, {.time = 0.5f, .delay = 0.8f, .ease = Ease::InBack, .onComplete = {this, goOn}});
  PlayLeavingSound();
}

void PreparationPhaseTwoController::SkipCutting() {
  HideNextButton();
  // `FinishSlice` destroys an item but keeps its entry, so this loop also meets items that are
  // already gone.
  for (const auto& [type, item] : sliceItems) DestroyIfPresent(item);
  sliceItems.clear();
  ZoomToCooking();
}
