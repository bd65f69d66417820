/*
 * Drives the whole game as a parent would, by taps, typing and drags, for tests that involve the
 * cloud service. Construction boots to the home screen and lets the start-up requests settle, so
 * that a test begins with nothing pending.
 */
#include "tests/support/CloudPlay.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/text/Text.h"

namespace Testing {

using Engine::Screen;
using Engine::Vec2;

CloudPlay::CloudPlay(App::Options options) : Play(std::move(options)) {
  BootTo("Home");
  Wait(1);
  Settle();
}

void CloudPlay::PassGate() {
  Wait(0.6);
  for (const char digit : std::string("1980")) Tap(std::string("Key") + digit);
  Wait(0.5);
}

void CloudPlay::EnterParentsArea() {
  Tap("ForParentsButton");
  PassGate();
  // A failed ASSERT leaves only this method; the calling test goes on.
  ASSERT_TRUE(WaitForScene("ForParents", 1));
  Settle();
}

// Drags along the right edge until the button is within reach of the middle. On a screen 600 high
// the margin is 36, so a button up to 264 from the middle counts as visible, and a drag is 264
// long. After 20 drags it taps regardless.
void CloudPlay::TapOnPage(const std::string& name) {
  const Vec2 grip = Screen::Size() * Vec2(0.99f, 0.5f);
  const float margin = Screen::Height() * 0.06f;
  for (int drags = 0; drags < 20; ++drags) {
    const float offset = CenterOf(Find("Content/" + name)).y - grip.y;
    if (std::abs(offset) < grip.y - margin) break;
    Down(grip);
    MoveTo(grip - Vec2(0, std::copysign(grip.y - margin, offset)), 5);
    Wait(0.5);
    Up();
    Wait(0.7);
  }
  Tap("Content/" + name);
  Step();
}

void CloudPlay::Fill(const std::string& field, const std::string& text) {
  Tap(field);
  Type(text);
}

void CloudPlay::Submit(const std::string& button) {
  Tap(button);
  EXPECT_TRUE(Settle());
}

std::string CloudPlay::TakeMessage() {
  const auto textOf = [](const char* path) { return Find(path)->Get<Engine::Text>()->GetText(); };
  if (!Find("Message/Panel/OK")) return "";
  const std::string message = textOf("Message/Panel/Header/Title") + ": " + textOf("Message/Panel/Text");
  Tap("Message/Panel/OK");
  return message;
}

void CloudPlay::StayAway(double seconds) {
  GetRuntime().SetFocus(false);
  // The clock jumps while the game is out of focus, so the absence counts as time in the
  // background.
  Engine::Time::Skip(seconds);
  GetRuntime().SetFocus(true);
  Wait(0.3);
  Settle();
}

std::vector<std::string> KeysOf(const CloudService::Json& object) {
  std::vector<std::string> keys;
  for (const auto& member : object.items()) keys.push_back(member.key());
  return keys;
}

}  // namespace Testing
