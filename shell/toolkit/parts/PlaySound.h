#pragma once

#include <string>

#include "engine/input/Pointer.h"

/// Plays a clip on the effects channel when a button or a clip event calls "Play". Fields: "clipName", "volume".
class PlaySound : public Engine::Component {
 public:
  void Play();

  void Describe(Engine::Fields& fields) override;

  std::string clipName;
  float volume = 1;
};

/// Plays its clip whenever its node is pressed.
class ClickSound final : public PlaySound, public Engine::PressHandler {
 private:
  void OnPointerDown(const Engine::PointerEvent&) override { Play(); }
};
