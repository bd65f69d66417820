/*
 * Runs the game frame by frame in virtual time and plays the user's part. All the stepping,
 * waiting and touching goes through RunFrame, which advances the runtime by a fixed 1/60 second
 * however long the work really takes. Log lines and sounds are gathered through global hooks held
 * from construction to destruction. Only web requests tie it to real time, which is why Settle and
 * SettleUntil watch the clock as well as the frames.
 */
#include "tools/drive/Driver.h"

#include <chrono>
#include <thread>

#include "engine/audio/Voice.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/render/Canvas.h"
#include "engine/render/Capture.h"
#include "engine/render/Display.h"
#include "engine/storage/Files.h"

namespace Drive {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

constexpr int QUIET_FRAMES = 5;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void PaceFrame() { std::this_thread::sleep_for(std::chrono::duration<double>(Driver::FRAME_SECONDS)); }
// Rounds to the nearest frame: 20 seconds make 1200 frames, and 0.005 seconds make none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Driver::FRAME_SECONDS)); }

int CountTrees(const std::vector<Node*>& nodes) {
  int count = 0;
  for (const Node* node : nodes) count += 1 + CountTrees(node->Children());
  return count;
}

}  // namespace

Driver::Driver() {
  // Both hooks are global and capture this object, so a second driver alive at the same time would
  // take them over.
  Log::SetSink([this](Log::Level level, const std::string& text) { log.push_back({level, text}); });
  Voice::OnPlay = [this](const std::string& clip, const VoiceSettings& settings) {
    sounds.push_back({Time::Frame(), clip, settings.gain, settings.pitch, settings.loop});
  };
}

Driver::~Driver() {
  // The hooks must go before the lists they write to are destroyed.
  Log::SetSink({});
  Voice::OnPlay = {};
}

Driver::FrameCost Driver::RunFrame(bool draws) {
  if (beforeFrame) beforeFrame();
  // Started after beforeFrame, so the second player's work is not counted as the game's.
  const auto start = Clock::now();
  double drawMs = 0;
  GetRuntime().RunFrame(FRAME_SECONDS, [&] {
    if (!draws) return;
    const auto drawStart = Clock::now();
    Display::DrawOffscreen();
    drawMs = MillisecondsSince(drawStart);
  });
  // Drawing happens inside the timed frame and is taken out again: 9 ms in all with 3 ms of
  // drawing leaves 6 ms of logic.
  const FrameCost cost{MillisecondsSince(start) - drawMs, drawMs};
  if (onFrame) onFrame(cost);
  return cost;
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) RunFrame(drawsEveryFrame);
}

void Driver::Wait(double seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitUntil(const Condition& condition, double seconds) {
  // The condition is tested before each frame and once more at the end, so it may be called again
  // after it has held and should have no side effects.
  for (int left = FramesIn(seconds); left > 0 && !condition(); --left) Step();
  return condition();
}

bool Driver::WaitForScene(const std::string& name, double seconds) {
  return WaitUntil([&name] { return Scenes::Find(name) != nullptr; }, seconds);
}

bool Driver::Settle(double realSeconds) {
  const auto deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(realSeconds));
  // A frame that starts a request sets the count back to zero. If the third frame does so, five
  // more must follow, which makes eight in all.
  for (int quiet = 0; quiet < QUIET_FRAMES; quiet = Http::InFlight() > 0 ? 0 : quiet + 1) {
    // A frame runs only once the replies are in, so that how many frames it takes does not depend on the machine.
    for (Http::Poll(); Http::InFlight() > 0; Http::Poll()) {
      // The deadline is checked only while replies are awaited; quiet frames cannot time out.
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    Step();
  }
  return true;
}

bool Driver::SettleUntil(const Condition& condition, double realSeconds) {
  // With nothing in flight only game time can help, and a minute of it is plenty.
  int idleFramesLeft = FramesIn(60);
  for (const auto start = Clock::now(); !condition(); Step()) {
    if (Http::InFlight() == 0) {
      // Idle frames run unpaced, and their allowance of 3600 is for the whole call: a request in
      // between does not renew it.
      if (--idleFramesLeft < 0) return false;
    } else {
      if (MillisecondsSince(start) > realSeconds * 1000) return false;
      // Replies take real time, so without this sleep game time would race ahead of them.
      PaceFrame();
    }
  }
  return true;
}

void Driver::Down(Vec2 point, int finger) {
  // The point is remembered because MoveTo starts from it and Up ends at the last one.
  Input::SendTouch(finger, TouchPhase::Began, _fingers[finger] = point);
  Step();
}

void Driver::MoveTo(Vec2 point, int frames, int finger) {
  const Vec2 from = _fingers[finger];
  for (int i = 1; i <= frames; ++i) {
    // Counting from 1 makes the last step land exactly on the point: four frames from 0 to 100
    // give 25, 50, 75 and 100.
    Input::SendTouch(finger, TouchPhase::Moved, _fingers[finger] = Lerp(from, point, static_cast<float>(i) / frames));
    Step();
  }
}

void Driver::Up(int finger) {
  Input::SendTouch(finger, TouchPhase::Ended, _fingers[finger]);
  Step();
}

void Driver::Tap(Vec2 point) {
  Down(point);
  Up();
}

void Driver::Tap(const Node* node) { Tap(CenterOf(node)); }

void Driver::Tap(const std::string& name) {
  const Node* node = Find(name);
  if (!node) throw std::runtime_error("There is no active node " + name + " to tap");
  Tap(node);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  // With the default 15 moves a drag takes 17 frames, one each for the press and the release.
  Down(from);
  MoveTo(to, frames);
  Up();
}

void Driver::Back() {
  Input::SendBack();
  Step();
}

void Driver::Type(const std::string& text) {
  Input::SendText(text);
  Step();
}

void Driver::Load(const std::string& scene) {
  Scenes::Load(scene);
  Step(2);
}

Node* Driver::Find(const std::string& name) {
  // Without a slash the search gives npos, and adding 1 wraps it to 0, which keeps the whole name.
  const std::string last = name.substr(name.find_last_of('/') + 1);
  // The added slashes make the match begin at a whole name, so "Message/OK" does not find
  // "BigMessage/OK".
  const auto all =
      FindAll([&](const Node& node) { return node.Name() == last && ("/" + node.Path()).ends_with("/" + name); });
  return all.empty() ? nullptr : all.front();
}

std::vector<Node*> Driver::FindAll(const std::function<bool(const Node&)>& matches) {
  std::vector<Node*> found;
  const auto visit = [&](const auto& self, Node& node) {
    // Leaves out the whole subtree, so the children of an inactive node are not visited either.
    if (!node.IsActive()) return;
    if (matches(node)) found.push_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) self(self, *node.Child(i));
  };
  for (Node* root : Scenes::AllRoots()) visit(visit, *root);
  return found;
}

int Driver::CountNodes() { return CountTrees(Scenes::AllRoots()); }

Rect Driver::BoundsOf(const Node& node) {
  std::optional<Rect> bounds;
  for (const Drawable* drawable : node.GetAllInChildren<Drawable>()) {
    const Rect box = Canvas::WorldToScreen(drawable->GetNode()).Bounds(drawable->WorldBounds());
    if (drawable->IsRunning() && !box.IsEmpty()) bounds = bounds ? bounds->Union(box) : box;
  }
  // A node that shows nothing at the moment still has a place to tap, its own rectangle.
  return bounds.value_or(Canvas::WorldToScreen(node).Bounds(node.WorldRect()));
}

Vec2 Driver::CenterOf(const Node* node) {
  if (!node) throw std::runtime_error("There is no such node");
  return BoundsOf(*node).Center();
}

Pixels Driver::Shot() { return CaptureScreen(); }
bool Driver::Shot(const std::string& path) { return Files::Write(path, EncodePng(Shot(), false)); }

std::vector<std::string> Driver::Errors() const {
  std::vector<std::string> errors;
  // Sees only what is still in the log, which Commands.cpp empties with each answer.
  for (const LogLine& line : log) {
    if (line.level == Log::Level::Error) errors.push_back(line.text);
  }
  return errors;
}

int Driver::CountLogged(std::string_view text) const {
  return std::ranges::count_if(log, [text](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

int Driver::CountSounds(std::string_view clip) const {
  return std::ranges::count_if(sounds, [clip](const PlayedSound& sound) { return sound.clip.starts_with(clip); });
}

}  // namespace Drive
