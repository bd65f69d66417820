/*
 * Turns rubbing over the dough into layers of cheese, crumbs and sound. While the grater is
 * pressed, OnUpdate moves it through StrokeTo, which measures its speed; the trigger callbacks
 * decide whether that movement counts, since off the dough the stroke length is 0. OnDrag then
 * counts drag events made at a positive speed and asks the dough for a layer at regular intervals.
 * SetDough has to be called before enough drags are counted for crumbs or a layer, as both use the
 * dough.
 */
#include "game/phase_two/dough/Grater.h"

#include "engine/animation/ParticleSystem.h"
#include "framework/utils/Timers.h"
#include "game/phase_two/Kitchen.h"
#include "game/phase_two/dough/Dough.h"
#include "game/state/GameData.h"
#include "shell/sound/SoundManager.h"

using namespace Engine;
using OrvikCore::SoundManager;

namespace {

constexpr const char* CLIP = "cheese";
constexpr const char* GRATING_SOUND = "Cheese Grate Single";

/// The cheese thumbs are drawn in the same poses, by resources/art/kitchen/cheese.py.
struct Pose {
  // Both positions are offsets to which AdjustTransformsToCurrentTheme adds yOffset.
  Vec2 grater;
  float graterRotation;
  Vec2 cheese;
  float cheeseRotation, cheeseScale;
};

Pose PoseOf(CharacterKind kind) {
  switch (kind) {
    case CharacterKind::Crazy: return {{-2.5f, 25}, -29.5f, {124, 59}, -33, 1.035f};
    case CharacterKind::Sweet: return {{11, 31}, -29.5f, {138.5f, 63}, -34.2f, 0.94f};
    // Characters without a case of their own share this pose, with the cheese at its natural
    // scale.
    default: return {{-13.5f, 19.5f}, -27, {148, 46}, -27, 1};
  }
}

}  // namespace

void Grater::SetDough(Dough* target) { dough = target; }

void Grater::AdjustTransformsToCurrentTheme() {
  // The node's height times its pivot: a height of 400 with a pivot of 0.5 gives 200, which puts
  // the default grater at y = 219.5. DropCrumbs uses the stored value too, so it relies on this
  // method having run.
  yOffset = GetNode().Size().y * GetNode().Pivot().y;
  const Pose pose = PoseOf(GameData::Character());
  graterTransform->SetLocalPosition(pose.grater + Vec2(0, yOffset));
  graterTransform->SetLocalRotation(pose.graterRotation);
  cheeseTransform->SetLocalPosition(pose.cheese + Vec2(0, yOffset));
  cheeseTransform->SetLocalRotation(pose.cheeseRotation);
  cheeseTransform->SetLocalScale(pose.cheeseScale);
}

void Grater::Describe(Fields& fields) {
  StrokeTool::Describe(fields);
  fields("cheeseAnimation", cheeseAnimation);
  fields("cheeseTransform", cheeseTransform);
  fields("graterTransform", graterTransform);
  fields("cheeseParticles", cheeseParticles);
}

void Grater::OnFirstFrame() {
  StrokeTool::OnFirstFrame();
  // The place the grater returns to is wherever it stands on its first frame, so it must be in
  // position by then.
  home = GetNode().LocalPosition();
  particleSprite = Sprite::Load(Kitchen::Themed("Prep 04/cheese-part"));
  // The clip stands still until a measured stroke gives it a speed.
  cheeseAnimation->State(CLIP).speed = 0;
}

void Grater::OnUpdate() {
  if (IsPressed()) {
    StrokeTo(Kitchen::PointerBeside(GetNode()));
  } else if (isGoingHome && IsInteractable()) {
    // The way home does not go through StrokeTo, so it is not measured as a stroke and grates
    // nothing.
    Kitchen::Follow(GetNode(), home);
  }
}

void Grater::OnPointerUp(const PointerEvent& event) {
  // The base class comes to rest here, which calls OnSpeedMeasured and so halts the clip.
  StrokeTool::OnPointerUp(event);
  // Let go beside the pizza, it could lie under a button or past the screen's edge, out of a child's reach. Once the
  // cheese is done, the controller takes it away instead.
  isGoingHome = !isInsideCol;
}

void Grater::OnSpeedMeasured() {
  cheeseAnimation->State(CLIP).speed = DrugSpeed();
  if (!canPlaySound || DrugSpeed() == 0) return;
  // The flag stays down for the sound's length plus a pause, so strokes do not pile up copies of
  // it. A sound of 0.5 seconds can play again after 0.833.
  canPlaySound = false;
  SoundManager::instance->Play(GRATING_SOUND, 1, 1, SoundManager::LOOPS_CHANNEL);
  const float pause = SoundManager::instance->GetSoundLength(GRATING_SOUND) + SOUND_PAUSE;
  OrvikCore::Utils::SetTimer(this, pause, [this] { canPlaySound = true; });
}

void Grater::OnDrag(const PointerEvent&) {
  if (!IsInteractable() || DrugSpeed() <= 0) return;
  // Events 25, 55 and 85 drop crumbs, and 30, 60 and 90 add a layer. The dough's ten steps
  // therefore take 300 counted events.
  const int drags = ++OnDragCallsCount % DRAGS_PER_STEP;
  if (drags == 0) dough->AddCheese();
  if (drags == DRAGS_UNTIL_CRUMBS) DropCrumbs();
}

void Grater::DropCrumbs() {
  Node* crumbs = cheeseParticles->Instantiate(&GetNode());
  // Without a themed picture, the crumbs keep the one from their template.
  if (particleSprite) crumbs->Get<ParticleSystem>()->SetSprite(particleSprite);
  crumbs->SetAsFirstSibling();
  crumbs->SetLocalPosition({0, yOffset + 165});
  crumbs->SetLocalScale(dough->GetNode().LocalScale() * 50.f);
  crumbs->Destroy(1.5f);
}

void Grater::OnTriggerStay(Collider2D& other) {
  // Set on every contact report, and cleared when contact ends. StrokeLength reads it to tell
  // grating from carrying, and OnPointerUp to decide whether to go home.
  if (other.Tag() == Kitchen::DOUGH_TAG) isInsideCol = true;
}

void Grater::OnTriggerEnd(Collider2D& other) {
  if (other.Tag() == Kitchen::DOUGH_TAG) isInsideCol = false;
}

void Grater::OnSelectionStateChanged(SelectionState state) {
  // A grating sound may still be running when the tool is switched off.
  if (state == SelectionState::Disabled) Kitchen::Silence(SoundManager::LOOPS_CHANNEL);
}
