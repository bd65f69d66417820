/*
 * Turns the lifting of a finger into a short-lived collider that particles can hit. `OnUpdate`
 * watches for the release and starts the routine that places the collider, and the particle
 * system's event then leads to the pop sound.
 */
#include "game/home/BalloonsPopUp.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr float PRICK_SECONDS = 0.25f;

}  // namespace

void BalloonsPopUp::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("part", part);
  fields("mouseColl", mouseColl);
}

void BalloonsPopUp::OnCreate() { part->OnParticleCollision.Subscribe(this, &BalloonsPopUp::OnParticleCollision); }

void BalloonsPopUp::OnUpdate() {
  if (!Engine::Input::WasPointerReleased()) return;
  // The end of an earlier tap's wait would otherwise cut this one short.
  _prick.Stop();
  _prick = StartRoutine(Prick());
}

Engine::Routine BalloonsPopUp::Prick() {
  const Engine::Ref collider = mouseColl->Get<Engine::Collider2D>();
  collider->SetEnabled(true);
  mouseColl->SetPosition(Engine::Input::PointerPosition());
  co_await Engine::Seconds(PRICK_SECONDS);
  // A routine stopped earlier never gets here, but `OnUpdate` stops one only to start the next,
  // which switches the collider off at its own end.
  collider->SetEnabled(false);
}

void BalloonsPopUp::OnParticleCollision() {
  Engine::Log::Info("OnParticleCollision");
  OrvikCore::SoundManager::instance->Play("Balloon Pop");
}
