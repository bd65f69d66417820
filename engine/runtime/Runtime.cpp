/*
 * Starts the engine's global services, drives them through a frame in a fixed order, and shuts
 * them down. A frame goes from clocks, sound, device messages and requests to input, then to
 * physics steps, updates, layout and drawing, and ends with destruction, scene changes and
 * settings. Most of the state lives in those services; the runtime itself keeps the device
 * callback, leftover step time and the focus and pause flags.
 */
#include "engine/runtime/Runtime.h"

#include <chrono>
#include <random>

#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Voice.h"
#include "engine/core/Application.h"
#include "engine/core/Memory.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Effects.h"
#include "engine/render/PagesAhead.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

// The entropy source gives 32 bits at a time, so two draws fill the seed.
uint64_t DrawSeed() {
  std::random_device entropy;
  return uint64_t{entropy()} << 32 | entropy();
}

int64_t SystemUtcMilliseconds() {
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

}  // namespace

Runtime::Runtime(Options options) : _pollDevice(std::move(options.pollDevice)) {
  if (!Resources::LoadText("Engine"))
    throw std::runtime_error("The game's resources are missing from " + Resources::Root());
  Memory::KeepFreed();
  Screen::SetSize(options.width, options.height);
  Random::Seed(options.seed ? *options.seed : DrawSeed());
  Time::Reset(options.utcMilliseconds ? *options.utcMilliseconds : SystemUtcMilliseconds());
  // Window::Run loops until this flag is set, so one left over from an earlier runtime would end
  // the loop before its first frame.
  Application::IsQuitRequested = false;
}

Runtime::~Runtime() {
  World::AnnounceQuit();
  World::Clear();
  // Comes last, so that settings changed during the quit notice or the destruction are flushed
  // too.
  Settings::Flush();
}

void Runtime::RunFrame(double realSeconds, const std::function<void()>& draw) {
  Time::BeginFrame(realSeconds);
  Voice::AdvanceAll(Time::Delta());
  if (_pollDevice) Log::Guarded(_pollDevice);
  Http::Poll();
  // Twice: a finger must not reach what is not set up yet, and what a finger makes is set up in the same frame.
  World::RunFirstFrames();
  Input::Process();
  World::RunFirstFrames();

  RunTriggerSteps();
  World::RunUpdates();
  Routines::ResumeDue();
  Tween::Advance();
  World::RunLateUpdates();

  Canvas::FitAll();
  Layout::Update();
  RectMask::SendClipNotices();
  if (draw) draw();

  Routines::ResumeAtEndOfFrame();
  World::RunDestruction();
  Scenes::ApplyChanges();
  PagesAhead::Send();
  Settings::Tick(realSeconds);
}

void Runtime::Idle(double realSeconds) {
  Time::Skip(realSeconds);
  if (_pollDevice) Log::Guarded(_pollDevice);
  Http::Poll();
  Settings::Tick(realSeconds);
}

// Runs as many fixed steps as the elapsed time holds and carries the rest over. If the step were
// 0.02 s, a delta of 0.05 s would give two steps and leave 0.01 s for the next frame.
void Runtime::RunTriggerSteps() {
  for (_unsteppedSeconds += Time::Delta(); _unsteppedSeconds >= Time::FIXED_STEP;
       _unsteppedSeconds -= Time::FIXED_STEP) {
    Time::SetInFixedStep(true);
    Physics2D::Step();
    Time::SetInFixedStep(false);
  }
}

void Runtime::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
  // Fingers are let go before the notice goes out, so its receivers no longer meet a press that is
  // still held.
  if (!hasFocus) Input::ReleaseAllFingers();
  World::AnnounceFocus(hasFocus);
}

void Runtime::SetPaused(bool isPaused) {
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  World::AnnouncePause(isPaused);
  if (isPaused) Settings::Flush();
}

}  // namespace Engine
