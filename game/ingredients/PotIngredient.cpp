/*
 * Fits the common ingredient steps to the pot, with numbered voices, a frying loop and separate
 * frames for the look in the pot. The number of ingredients added so far picks the voice, and the
 * first one, or a silent loop channel, starts the frying.
 */
#include "game/ingredients/PotIngredient.h"

#include "game/ingredients/TopViews.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "shell/sound/SoundManager.h"

using OrvikCore::SoundManager;

void PotIngredient::PlayFryLoop() {
  SoundManager::instance->Play("Sauce Fry Loop No Stir", FRY_LOOP_VOLUME, 1, SoundManager::LOOPS_CHANNEL, true);
}

void PotIngredient::Describe(Engine::Fields& fields) {
  Ingredient::Describe(fields);
  fields("potFrames", potFrames);
  fields.Operation("SetPotFrame", this, &PotIngredient::SetPotFrame);
}

void PotIngredient::OnBeginDrag(const Engine::PointerEvent& event) {
  Ingredient::OnBeginDrag(event);
  GetNode().SetAsLastSibling();
}

void PotIngredient::PlayOpenSound() {
  const int number = VoiceNumber();
  // Here `openSound` is a format pattern that takes the number, not a finished sound name.
  SoundManager::instance->Play(fmt::format(fmt::runtime(openSound), number), 1, 1, SoundManager::VOICES_CHANNEL);
  if (number == 0 || !SoundManager::instance->IsPlaying(SoundManager::LOOPS_CHANNEL)) OnStartFrying();
}

int PotIngredient::VoiceNumber() const {
  // Where the correction applies, salt doesn't use up a number: 3 added with salt among them give
  // 2, before the cap.
  const int salt = HasSaltCorrection() && SaltTopView::IsAdded ? 1 : 0;
  return std::min(PreparationPhaseTwoController::IngredientsAddCount - salt, LAST_VOICE_NUMBER);
}

void PotIngredient::SetFrame(int index) {
  Ingredient::SetFrame(index);
  // Frames can differ in size, and the image would stretch them into the old one.
  image->SetNativeSize();
}

void PotIngredient::SetPotFrame(int index) {
  // An ingredient may have no look in the pot, and its clip can still call this.
  if (bowlIngredient) bowlIngredient->Get<Engine::Image>()->SetSprite(potFrames.at(index));
}

void PotIngredient::ShowOnTop() {
  bowlIngredient->SetAsLastSibling();
  bowlIngredient->SetActive(true);
}
