/*
 * Plays the splash animation against a fixed timeline and then loads the next scene. OnCreate
 * starts one routine, which awaits its parts in turn: the first peek, the leap, and the peek over
 * the logo, during which the letters light up and the paws move. Their waits all go through
 * Advance, so pictures and sounds share one clock. The end of the routine and an accepted skip
 * both lead to LoadNextScene, which acts only once.
 */
#include "shell/splash/CompanySplashManager.h"

#include "engine/animation/Tween.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "shell/settings/ApplicationHelpers.h"
#include "shell/settings/SettingsManager.h"
#include "shell/sound/SoundManager.h"

namespace OrvikCore {
namespace {

using Engine::Routine;
using Engine::Vec2;
namespace Tween = Engine::Tween;

constexpr double SECONDS_TO_CUBES = 0.14;
constexpr double SECONDS_TO_FIRST_PEEK = 0.76;
constexpr double CLOSING_SECONDS = 0.9;
constexpr double EARLIEST_SKIP = 0.1;
/// Sums of frame times fall a hair short of the moment that they stand for.
constexpr double ROUNDING = 1e-4;

// Frame numbers run from 1 up to and including these counts, and the atlas is asked for a sprite
// for each.
constexpr int PEAKING_FRAMES = 39;
constexpr int BLINK_FRAME = 15;
constexpr int JUMP_FRAMES = 17;
constexpr int PEAKS_FRAMES = 26;

const Vec2 JUMP_SHIFT{102, -35};
const Vec2 PEEK_POSITION{204, -35};
constexpr float PAW_SECONDS = 0.1f;
constexpr float LIGHT_UP_SECONDS = 0.15f;
constexpr const char* VOICE = "ORVIK_Voice_8";

void Play(const char* clipName) { SoundManager::instance->Play(clipName); }

void LightUp(Engine::Node* letter) { Tween::ColorTo(letter, Engine::Color::WHITE, {.time = LIGHT_UP_SECONDS}); }

}  // namespace

void CompanySplashManager::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("catImage", _catImage);
  fields("catPawsImage", _catPawsImage);
  fields("pawsTarget", _pawsTarget);
  fields("cateAtlas", _cateAtlas);
  fields("screen", _screen);
  fields("logoLetter1Full", _logoLetter1Full);
  fields("logoLetter2Full", _logoLetter2Full);
  fields("logoLetter3Full", _logoLetter3Full);
  fields("logoLetter4Full", _logoLetter4Full);
  fields.Operation("MoveToTheNextScreen", this, &CompanySplashManager::MoveToTheNextScreen);
}

void CompanySplashManager::OnCreate() {
  for (const std::string& name : _cateAtlas->Names()) _frames.push_back(_cateAtlas->GetSprite(name));
  // Must be set before the routine starts, because Advance measures its moments from it.
  _startTime = Engine::Time::Now();
  StartRoutine(TransitAfterAnimationEnd());
}

// Waits for a moment counted from the start, not from the call, so delays do not add up. With a
// start at 10, the first two waits are due at 10.14 and 10.90, less the rounding. If the first
// ends late, at 10.20, the second is still due at 10.90.
Engine::Wait CompanySplashManager::Advance(double seconds) {
  _timeline += seconds;
  return Engine::Until([due = _startTime + _timeline - ROUNDING] { return Engine::Time::Now() >= due; });
}

void CompanySplashManager::SetFrame(const char* stem, int number, bool takesNativeSize) {
  // The number is padded to four digits, so frame 7 ends in "0007".
  _catImage->SetSprite(_cateAtlas->GetSprite(fmt::format("{}{:04}", stem, number)));
  if (takesNativeSize) _catImage->SetNativeSize();
}

Routine CompanySplashManager::TransitAfterAnimationEnd() {
  co_await Advance(SECONDS_TO_CUBES);
  Play("01_Cubes");
  co_await Advance(SECONDS_TO_FIRST_PEEK);
  co_await PeekOut();
  co_await Leap();
  co_await PeekOverLogo();
  co_await Advance(CLOSING_SECONDS);
  LoadNextScene();
}

Routine CompanySplashManager::PeekOut() {
  Play("02_Meow");
  Play("02_LogoMusic");
  for (int frame = 1; frame <= PEAKING_FRAMES; ++frame) {
    SetFrame(CAT_PEAKING, frame);
    if (frame == BLINK_FRAME) Play("03_Blink");
    co_await Advance(FRAMES_PER_SECONDES);
  }
}

Routine CompanySplashManager::Leap() {
  // The first frame of the first peek is empty: it is the gap before and after the leap.
  Play("04_Leap");
  SetFrame(CAT_PEAKING, 1);
  co_await Advance(FRAMES_PER_SECONDES);

  Engine::Node& cat = _catImage->GetNode();
  cat.SetPivot(Vec2(0.5f));
  cat.SetAnchoredPosition(cat.AnchoredPosition() + Vec2(cat.Size().x / 2, 0) + JUMP_SHIFT);
  // The slide takes as long as the jump's 17 frames together and covers half the screen's width to
  // the left.
  Tween::MoveBy(&cat, {-0.5f * Engine::Screen::Width(), 0}, {.time = JUMP_FRAMES * FRAMES_PER_SECONDES});
  for (int frame = 1; frame <= JUMP_FRAMES; ++frame) {
    SetFrame(CAT_JUMP, frame);
    co_await Advance(FRAMES_PER_SECONDES);
  }

  // Only the sprite changes here, so the node keeps the size of the last jump frame.
  SetFrame(CAT_PEAKING, 1, false);
  co_await Advance(FRAMES_PER_SECONDES);
}

Routine CompanySplashManager::PeekOverLogo() {
  Engine::Node& cat = _catImage->GetNode();
  // After a stall the leap's slide may not have ended yet.
  Tween::Stop(&cat);
  // The anchors are centred first, because the anchored position is measured from them.
  cat.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  cat.SetAnchoredPosition(PEEK_POSITION);
  Play("05_KittenPeeks");
  for (int frame = 1; frame <= PEAKS_FRAMES; ++frame) {
    SetFrame(CAT_PEAKS, frame);
    co_await Advance(FRAMES_PER_SECONDES);
    // Comes after the frame's wait, so the cue for frame 1 is given when that frame has had its
    // time, just before frame 2 is shown.
    ActAfterPeekFrame(frame);
  }
}

void CompanySplashManager::ActAfterPeekFrame(int frame) {
  Engine::Node* paws = &_catPawsImage->GetNode();
  switch (frame) {
    case 1:
      Play("06_LogoBells");
      LightUp(_logoLetter1Full);
      break;
    case 3:
      _catPawsImage->SetSprite(_cateAtlas->GetSprite("cat_Peaks_pawRight"));
      // Read before the tween moves the paws, since frame 5 sends them back to this place.
      _pawsRestPosition = paws->Position();
      Tween::MoveTo(paws, _pawsTarget->Position(), {.time = PAW_SECONDS});
      break;
    case 4: LightUp(_logoLetter2Full); break;
    case 5:
      _catPawsImage->SetSprite(_cateAtlas->GetSprite("cat_peaks_paws"));
      Tween::MoveTo(paws, _pawsRestPosition, {.time = PAW_SECONDS});
      Play(VOICE);
      break;
    case 7: LightUp(_logoLetter3Full); break;
    case 10: LightUp(_logoLetter4Full); break;
    default: break;
  }
}

void CompanySplashManager::MoveToTheNextScreen() {
  // The stored count includes this start, so a first launch reads 1 and cannot be skipped.
  const bool isFirstLaunch = Engine::Settings::GetInt(SettingsManager::APP_LAUNCH_KEY) <= 1;
  if (isFirstLaunch || Engine::Time::Now() - _startTime < EARLIEST_SKIP - ROUNDING) return;
  LoadNextScene();
  Play(VOICE);
}

void CompanySplashManager::LoadNextScene() {
  // The exchange sets the flag and gives its old value, so only the first call goes on. After a
  // skip the routine may still reach its end and call again.
  if (std::exchange(_didCallLoadNextScene, true)) return;
  // An override replaces the scene lookup altogether: when one is set, nothing is loaded from
  // here.
  if (OverrideNextSceneAction) {
    OverrideNextSceneAction();
  } else {
    Utils::LoadFirstGameScene(Analytics::SceneName::Home, "Home");
  }
}

}  // namespace OrvikCore
