/*
 * Takes an ingredient from the first press to its end in the bowl or pot. A drag moves it until it
 * touches a collider with its silhouette's tag; `Animate` then tweens it into place, `Open` starts
 * the clip, and the clip calls `AddToBowl`, which leads to `CompleteAddToBowl`. From the catch to
 * that end a flag shared by all ingredients blocks the finger, so every override must let the
 * chain finish. The size of the catch area is shared as well, and grows with misses and shrinks
 * with hits.
 */
#include "game/ingredients/Ingredient.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Colliders.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using OrvikCore::SoundManager;

void Ingredient::Init(Node* newSilhouette, Node* newBowlIngredient) {
  silhouette = newSilhouette;
  bowlIngredient = newBowlIngredient;
}

float Ingredient::DistanceFromSilhouette() const { return Distance(GetNode().Position(), silhouette->Position()); }

void Ingredient::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("silhouette", silhouette);
  fields("bowlIngredient", bowlIngredient);
  fields("openSound", openSound);
  fields("bowlIngredientFadeTo", bowlIngredientFadeTo);
  fields("frames", frames);
  fields.Operation("AddToBowl", this, &Ingredient::AddToBowl);
  fields.Operation("CompleteAddToBowl", this, &Ingredient::CompleteAddToBowl);
  fields.Operation("SetFrame", this, &Ingredient::SetFrame);
}

void Ingredient::OnCreate() {
  image = GetNode().Get<Image>();
  ingredientAnimation = GetNode().Get<Animation>();
  // The flag is static and outlives the scene. One left in the middle of a catch would otherwise
  // block every ingredient of the next.
  isDoingAnimation = false;
}

void Ingredient::OnFirstFrame() {
  baseLocalPosition = GetNode().LocalPosition();
  // Each press scales this authored size, not the current one, so the factors don't multiply up.
  if (silhouette) baseColiderSize = CatchArea().Size();
}

// The step can be skipped while an ingredient is in the hand, and its silhouette must not stay behind.
void Ingredient::OnDestroy() {
  if (silhouette) silhouette->Destroy();
}

void Ingredient::OnPointerDown(const PointerEvent&) {
  if (isDoingAnimation) return;
  silhouette->SetActive(true);
  CatchArea().SetSize(baseColiderSize * static_cast<float>(coliderScaleByWrongAnswers));
}

void Ingredient::OnBeginDrag(const PointerEvent& event) {
  if (isDoingAnimation) return;
  silhouette->SetActive(true);
  SoundManager::instance->Play("Pick From Bubble");

  Node& node = GetNode();
  Tween::Stop(&node);  // It may be caught again on its way home.
  // The pivot moves to the pressed point, so the picture hangs from the finger there. Pressed 30
  // units from the left edge of a picture 120 wide, its x becomes 0.25.
  node.SetPivot((node.ToLocal(event.pressPosition) - node.LocalRect().min) / node.Size());
  // The local origin has moved with the pivot, so the collider is shifted back over the middle of
  // the picture. This must follow the change of pivot.
  node.Get<Collider2D>()->SetOffset(OffsetToCentre());
  node.SetPosition(event.position);
}

void Ingredient::OnDrag(const PointerEvent& event) {
  if (!isDoingAnimation) GetNode().SetPosition(event.position);
}

void Ingredient::OnPointerUp(const PointerEvent&) {
  if (isDoingAnimation) return;
  SoundManager::instance->Play("Fit Ingr to Shade");
  silhouette->SetActive(false);
}

void Ingredient::OnEndDrag(const PointerEvent&) {
  // Skipped while a catch is under way, since a drag that ended in one is no miss.
  if (!isDoingAnimation) coliderScaleByWrongAnswers = std::min(coliderScaleByWrongAnswers * 2, MAX_COLLIDER_SCALE);
  StartRoutine(ReturnHome());
}

Routine Ingredient::ReturnHome() {
  // Let go while another one goes in, it waits. It must not stay for good: it may lie under a button, out of reach.
  co_await Until([] { return !isDoingAnimation; });
  // After its own catch the wait ends as the ingredient is being destroyed, and only a missed one
  // has to go home.
  if (GetNode().IsDoomed()) co_return;
  silhouette->SetActive(false);
  // The pivot is still where it was grabbed, so the target is shifted to bring the middle of the
  // picture home. An offset of 30 at scale 0.5 puts the target 15 before the base position.
  Tween::MoveTo(&GetNode(), baseLocalPosition - OffsetToCentre() * GetNode().LocalScale(),
                {.time = RETURN_TIME, .ease = Ease::Linear, .isLocal = true});
}

void Ingredient::OnTriggerBegin(Collider2D& other) {
  if (isDoingAnimation || other.Tag() != SilhouetteTag()) return;
  // Set before the tweens start, so that neither the finger nor a second trigger interferes.
  isDoingAnimation = true;
  Animate();
}

SizedCollider2D& Ingredient::CatchArea() const { return *silhouette->Get<SizedCollider2D>(); }

Vec2 Ingredient::OffsetToCentre() const { return GetNode().LocalRect().Center(); }

void Ingredient::Animate() {
  // One hit takes back two misses, but never goes below the authored size: 8 becomes 2, and 2 / 4
  // = 0 is raised to 1.
  coliderScaleByWrongAnswers = std::max(coliderScaleByWrongAnswers / 4, 1);

  Node& node = GetNode();
  // The offset is measured from the grabbed pivot, so it must be read before the next line
  // replaces that.
  node.SetAnchoredPosition(node.AnchoredPosition() + OffsetToCentre());
  // With equal pivots, equal positions make the picture and its silhouette coincide.
  node.SetPivot(silhouette->Pivot());
  Tween::RotateTo(&node, silhouette->LocalRotation(),
                  {.speed = SNAP_SPEED / node.LocalScale().x, .ease = Ease::Linear, .isLocal = true});
  // Only the end of the move opens the ingredient; the rotation reports nothing.
  Tween::MoveTo(&node, silhouette->Position(),
                {.speed = SNAP_SPEED, .ease = Ease::Linear, .onComplete = {this, &Ingredient::Open}});
}

void Ingredient::Open() {
  PlayOpenSound();
  silhouette->SetActive(false);
  if (ingredientAnimation) ingredientAnimation->Play();
}

void Ingredient::PlayOpenSound() { SoundManager::instance->Play(openSound); }

void Ingredient::AddToBowl() {
  if (bowlIngredient) {
    ShowBowlIngredient();
  } else {
    CompleteAddToBowl();
  }
}

void Ingredient::ShowBowlIngredient() {
  bowlIngredient->SetActive(true);
  Fade(bowlIngredient, bowlIngredientFadeTo, {this, &Ingredient::CompleteAddToBowl});
}

void Ingredient::CompleteAddToBowl() {
  // The clip and the end of a fade can both lead here, and the ingredient must be counted once.
  if (GetNode().IsDoomed()) return;
  // Cleared before the event, so its subscribers already find the other ingredients free to move.
  isDoingAnimation = false;
  CallOnAddIngredient();
  GetNode().Destroy();
}

// An index past the authored frames throws.
void Ingredient::SetFrame(int index) { image->SetSprite(frames.at(index)); }

void Ingredient::Fade(Node* look, float opacity, Callback<> onComplete) {
  Tween::FadeTo(look, opacity, {.time = FADE_TIME, .ease = Ease::Linear, .onComplete = std::move(onComplete)});
}
