/*
 * Drives the dough from rolling to baking. Contact with a rising pin leads from OnTriggerStay to
 * Grow, which stretches the current stage, and SetStage moves to the next until OnFinishDough is
 * raised. After that, AnimateNextPart and AddCheese each advance a counter, with OnFinishSouce and
 * OnFinishCheese following the last step after a short timer. The skip methods set those counters
 * directly and then use the same code, so they must agree with the step-by-step path. Round dough
 * keeps one fixed picture size, while other shapes take each picture's native size.
 */
#include "game/phase_two/dough/Dough.h"

#include "engine/core/Time.h"
#include "framework/utils/Resources.h"
#include "framework/utils/Timers.h"
#include "game/phase_two/Kitchen.h"
#include "game/phase_two/dough/CheeseBuildup.h"
#include "game/phase_two/dough/Roller.h"
#include "game/state/GameData.h"
#include "game/state/GameUtils.h"

using namespace Engine;
using OrvikCore::Utils::LoadFromResources;
using OrvikCore::Utils::SetTimer;

namespace {

/// How long a pour takes to spread.
constexpr float SPREAD_TIME = 0.12f;
// The wait between the start of the last layer's fade and OnFinishCheese.
constexpr float LAST_CHEESE_TIME = 0.31f;

bool IsRound() { return GameData::CurrentShapeType == ShapeType::Circle; }
std::string ShapeName() { return ToString(GameData::CurrentShapeType); }

}  // namespace

void Dough::DoughStage::Describe(Fields& fields) {
  fields("spritePath", spritePath);
  fields("coliderOffset", coliderOffset);
  fields("coliderStartSize", coliderStartSize);
  fields("changingDirection", changingDirection);
  fields("maxChange", maxChange);
}

void Dough::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("doughStages", doughStages);
  fields("suace", suace);
  fields("cheese", cheese);
}

void Dough::OnCreate() {
  image = GetNode().Get<Image>();
  capsuleCollider2D = GetNode().Get<CapsuleCollider2D>();
  // A picture that is already set stays; otherwise stage 0 supplies it, which needs at least one
  // entry in doughStages.
  if (!image->GetSprite()) image->SetSprite(doughStages.at(currentStage).Sprite());
  InstantiateCheeseBuildup();
  if (!IsRound()) image->SetNativeSize();
}

void Dough::InstantiateCheeseBuildup() {
  const TemplatePtr buildup =
      LoadFromResources<Template>(Kitchen::Themed("CheeseBuildups/CheeseBuildup_" + ShapeName()));
  // Without a template for this shape the reference stays empty. The callers test it, so the
  // cheese still counts its steps and finishes, just without visible layers.
  if (buildup) cheeseBuildup = buildup->Instantiate<CheeseBuildup>(&GetNode());
}

// Until this is called, OnTriggerStay ignores contact with the pin.
void Dough::SetRoller(Roller* pin) { roller = pin; }

void Dough::OnTriggerStay(Collider2D& other) {
  // The pin's speed is positive only on the way up, so downward strokes and a resting pin leave
  // the dough as it is. The last stage no longer grows.
  if (!isLastStage && roller && other.Tag() == Kitchen::ROLLER_TAG && roller->DrugSpeed() > 0) Grow();
}

void Dough::Grow() {
  const DoughStage& stage = doughStages.at(currentStage);
  Vec2 size = GetNode().Size();
  // A reference into size, so the Lerp below changes the vector that is written back to the node.
  // Both works on the width and derives the height from it.
  float& grown = stage.changingDirection == ChangingDirection::Vertical ? size.y : size.x;
  // Each frame covers a share of the remaining distance. With a delta of 0.02 the share is 0.2, so
  // a length of 500 heading for 600 becomes 520, then 536.
  grown = Lerp(grown, stage.maxChange, Time::Delta() * CHANGING_SPEED);
  if (stage.changingDirection == ChangingDirection::Both) {
    size.y = size.x - (stage.coliderStartSize.x - stage.coliderStartSize.y);
  }
  GetNode().SetSize(size);
  // The round picture includes an empty margin, so its collider grows by the same amount as the
  // node instead of matching it. A start size of {300, 270} and a width of 850 give a node of
  // {850, 820} and a collider of {320, 290}.
  capsuleCollider2D->SetSize(IsRound() ? stage.coliderStartSize + size - SPRITE_ORIGINAL_SIZE : size);

  if (std::abs(stage.maxChange - grown) > STAGE_TOLERANCE) return;
  if (++currentStage < std::ssize(doughStages)) SetStage();
}

void Dough::SetStage() {
  // Only stages reached by rolling may bring a remark; the skip passes silently.
  if (!isSetStageFromButton) Kitchen::MaybeRemark(75);
  const DoughStage& stage = doughStages.at(currentStage);
  image->SetSprite(stage.Sprite());
  if (stage.changingDirection == ChangingDirection::Both) image->SetType(Image::Type::Simple);
  if (IsRound()) {
    // The previous stage left the node stretched, so the new picture starts again from the common
    // size, with the collider set to the part it fills.
    GetNode().SetSize(SPRITE_ORIGINAL_SIZE);
    capsuleCollider2D->SetOffset(stage.coliderOffset);
    capsuleCollider2D->SetSize(stage.coliderStartSize);
  } else {
    image->SetNativeSize();
    // This reads the node's size, so it has to come after SetNativeSize.
    capsuleCollider2D->SetSize(GetNode().Size());
  }

  // The last stage is not rolled: with four stages, showing index 3 raises OnFinishDough at once.
  isLastStage = currentStage + 1 == std::ssize(doughStages);
  if (isLastStage) OnFinishDough();
}

void Dough::SetLastDoughStage() {
  isSetStageFromButton = true;
  currentStage = static_cast<int>(doughStages.size()) - 1;
  SetStage();
}

// Three unhurried pours fill the base: the first shows pictures 1 and 2, the second 3, and the
// third 4, which is FULL_SAUCE. Later calls do nothing.
void Dough::AnimateNextPart() {
  if (currentSoucePart == FULL_SAUCE) return;
  SetSuaceSprite(++currentSoucePart);
  if (currentSoucePart == FULL_SAUCE) {
    // The handle is kept so that AddAllSuaceAndCheese can cancel the event.
    _lastPourTimer = SetTimer(this, SPREAD_TIME, [] { OnFinishSouce(); });
    return;
  }
  // The first pour shows two pictures.
  SetTimer(this, SPREAD_TIME, [this] {
    // A second pour or a skip within the delay has already moved the counter past 1, and then this
    // timer must not advance it again.
    if (currentSoucePart == 1) SetSuaceSprite(++currentSoucePart);
  });
}

void Dough::SetSuaceSprite(int index) {
  suace->GetNode().SetActive(true);
  const std::string name = fmt::format("dough-suace-{:02}", index);
  if (IsRound()) {
    suace->SetSprite(LoadFromResources<Sprite>(Kitchen::Themed("Prep 04/Sauce_" + ShapeName() + "/" + name)));
  } else {
    // The first puddles do not reach the rim, so the other shapes share them.
    const std::string folder = index < 3 ? "" : ShapeName() + "/";
    Kitchen::ShowAtNativeSize(*suace, Kitchen::Themed("Prep 04/Sauce_New/" + folder + name));
  }
}

void Dough::AddCheese() {
  // Steps run from 0 to 9. The call for step 9 starts the final timer and leaves the counter at
  // 10, so further calls return here and the event is not raised twice.
  if (currentCheeseFrame > LAST_CHEESE_FRAME) return;
  if (cheeseBuildup) cheeseBuildup->FadeStepIn(currentCheeseFrame);
  if (currentCheeseFrame++ == LAST_CHEESE_FRAME) SetTimer(this, LAST_CHEESE_TIME, [] { OnFinishCheese(); });
}

void Dough::AddAllSuaceAndCheese() {
  // If the last pour's timer is still running, OnFinishSouce would otherwise arrive in the middle
  // of the cheese.
  _lastPourTimer.Stop();
  if (currentSoucePart != FULL_SAUCE) {
    currentSoucePart = FULL_SAUCE;
    SetSuaceSprite(FULL_SAUCE);
  }
  if (currentCheeseFrame < LAST_CHEESE_FRAME) {
    // Steps 0 to 8 appear at once, and AddCheese below fades in step 9 and starts the finishing
    // timer. If step 9 was already added, AddCheese returns and the timer from then delivers the
    // event.
    currentCheeseFrame = LAST_CHEESE_FRAME;
    if (cheeseBuildup) cheeseBuildup->SnapToOneBeforeLastStep();
  }
  AddCheese();
}

void Dough::Bake() {
  const std::string shape = ShapeName();
  const int cheeseTheme = Game::Utils::GetCheeseForCharacter(GameData::PhaseTwoTheme());
  Kitchen::ShowAtNativeSize(*image, fmt::format("Themes/Baked/{}/dough_B", shape));
  Kitchen::ShowAtNativeSize(*suace, Kitchen::Themed(fmt::format("Baked/{}/suace_B", shape)));
  Kitchen::ShowAtNativeSize(*cheese, fmt::format("Themes/{}/Baked/{}/cheese_B", cheeseTheme, shape));
  cheese->GetNode().SetActive(true);
  // One baked picture replaces all the layers. Clearing the reference makes the checks in
  // AddCheese and AddAllSuaceAndCheese skip them from here on.
  if (cheeseBuildup) cheeseBuildup->GetNode().Destroy();
  cheeseBuildup = nullptr;
}
