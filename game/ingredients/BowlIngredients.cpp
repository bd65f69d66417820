/*
 * Gives the salt shaker its falling grains and repeated sound, and the water jug a second picture
 * for its stream, both on top of the common ingredient steps.
 */
#include "game/ingredients/BowlIngredients.h"

#include "engine/animation/Animation.h"

void Salt::Describe(Engine::Fields& fields) {
  Ingredient::Describe(fields);
  fields("saltParticles", saltParticles);
  fields.Operation("PlaySaltParticles", this, &Salt::PlaySaltParticles);
}

void Salt::SetFrame(int index) {
  Ingredient::SetFrame(index);
  // `Open` has just played the sound as the clip starts, so only later returns of this frame
  // repeat it.
  if (index == SHAKEN_FRAME && ingredientAnimation->State("salt").NormalizedTime() > FIRST_SHAKE_SHARE) PlayOpenSound();
}

void Salt::CompleteAddToBowl() {
  saltParticles->GetNode().Destroy(PARTICLES_LINGER_TIME);
  Ingredient::CompleteAddToBowl();
}

void Salt::PlaySaltParticles() {
  saltParticles->GetNode().SetActive(true);
  // Stopped first so that each shake starts the grains afresh.
  saltParticles->Stop();
  saltParticles->Play();
}

void Water::Describe(Engine::Fields& fields) {
  Ingredient::Describe(fields);
  fields("waterFrames", waterFrames);
  fields("waterImage", waterImage);
  fields.Operation("SetWaterFrame", this, &Water::SetWaterFrame);
}
