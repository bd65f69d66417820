/*
 * Cuts an ingredient apart while the knife's collider stays on it. OnTriggerStay checks the pause
 * between slices and the reach, then Cut starts the chop and moves on to the next slice at once.
 * The picture, stain and splash follow when the blade is down. After the last slice the controller
 * is told, and further contact is ignored.
 */
#include "game/phase_two/cutting/SliceItem.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "framework/utils/Resources.h"
#include "framework/utils/Timers.h"
#include "game/phase_two/Kitchen.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "game/phase_two/cutting/Knife.h"

using namespace Engine;

void SliceItem::Init(PreparationPhaseTwoController* controller, Image* boardStain) {
  preparationPhaseTwoController = controller;
  stain = boardStain;
}

void SliceItem::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("sliceSprites", sliceSprites);
  fields("slices", slices);
  fields("ingredientType", ingredientType);
  fields("diistanceRangesToSlice", diistanceRangesToSlice);
  fields("splashGradient", splashGradient);
}

void SliceItem::OnFirstFrame() {
  splashParticlesPrefab = OrvikCore::Utils::LoadFromResources<Template>("Prefabs/splashParticles");
}

void SliceItem::OnUpdate() {
  // Starts at SLICE_TIME, so even the first cut has to wait.
  if (!sliceFinished) timeUntilNextSlice -= Time::Delta();
}

void SliceItem::OnTriggerStay(Collider2D& other) {
  if (sliceFinished || timeUntilNextSlice > 0 || other.Tag() != Kitchen::KNIFE_TAG) return;
  Knife& knife = *other.GetNode().Get<Knife>();
  if (IsInReach(knife)) Cut(knife);
}

// Tests whether the knife's width overlaps the slice's range. At a distance of 30 with a width of
// 20 it spans 20 to 40, which meets a range of 35 to 60 but not one of 40 to 60, as the lower end
// must be passed.
bool SliceItem::IsInReach(const Knife& knife) const {
  const float distance = knife.GetNode().LocalPosition().x - GetNode().LocalPosition().x;
  const float reach = knife.ColliderWidth() / 2;
  const Vec2 range = diistanceRangesToSlice.at(_currentSlice);
  return distance + reach > range.x && distance - reach <= range.y;
}

void SliceItem::Cut(Knife& knife) {
  timeUntilNextSlice = SLICE_TIME;
  knife.DoSlicingAnimation(*this);
  // The slice is copied, because _currentSlice has moved on when the timer fires, and the
  // animation above must run before it does. The knife may be gone by then; the slice is still
  // shown, only without stain and splash.
  OrvikCore::Utils::SetTimer(this, EFFECT_DELAY, [this, slice = _currentSlice, blade = Ref<Node>(&knife.GetNode())] {
    if (blade) Splash(blade->LocalPosition().x);
    ShowSlice(slice);
  });
  if (++_currentSlice < std::ssize(sliceSprites)) return;
  sliceFinished = true;
  // The screen outlives its controller while it slides away, and a held knife cuts on.
  if (preparationPhaseTwoController) preparationPhaseTwoController->FinishSlice(ingredientType);
}

void SliceItem::Splash(float x) {
  // Each slice adds 12 of 255 to the stain's alpha, up to fully opaque. This happens even without
  // a splash template.
  stain->SetAlpha(Clamp01(stain->GetColor().a + STAIN_PER_SLICE));
  if (!splashParticlesPrefab) return;
  Node* splash = splashParticlesPrefab->Instantiate(GetNode().Parent());
  splash->Get<ParticleSystem>()->startColor = splashGradient;
  splash->SetLocalPosition({x, 0});
  splash->Destroy(0.6f);
}

// An empty sprite means that nothing is left to cut, so the rest becomes a piece too. If
// sliceSprites has three entries and the last is empty, the last cut shows pieces 2 and 3, so
// slices needs four.
void SliceItem::ShowSlice(int slice) {
  Tween::PunchScale(&GetNode(), Vec2(-0.2f));
  Image& rest = *GetNode().Get<Image>();
  rest.SetSprite(sliceSprites.at(slice));
  if (rest.GetSprite()) {
    rest.SetNativeSize();
  } else {
    rest.SetEnabled(false);
    ShowPiece(slice + 1);
  }
  ShowPiece(slice);
}

// A missing piece is logged and skipped, so the cutting can go on.
void SliceItem::ShowPiece(int piece) {
  if (piece < std::ssize(slices) && slices[piece]) {
    slices[piece]->SetActive(true);
  } else {
    Log::Error("slices[{}] is null for ingredientType[{}]", piece, ToString(ingredientType));
  }
}
