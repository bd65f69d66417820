/*
 * Runs the real game inside the fuzzer's process and holds the tools the fuzzers share.
 * Initialisation cuts off the internet, starts the local service and boots the game, which then
 * lives on from one input to the next. Each input goes to Feed, and a broken requirement or a
 * logged exception aborts the process, which the fuzzer records as a crash.
 */
#include "tests/fuzz/Fuzz.h"

#include <fmt/format.h>

#include "engine/net/Http.h"
#include "tests/monkey/Checks.h"
#include "tests/monkey/Targets.h"
#include "tests/support/CloudService.h"

namespace Fuzz {
namespace {

using namespace Engine;

constexpr std::string_view SERVICE_MARK = "$service";
constexpr size_t MAX_TAPS = 4;

Testing::CloudService& Service() {
  // In review it sends no promotions of its own.
  static Testing::CloudService service({"--in-review"});
  return service;
}

/// Made-up addresses must not leave this machine: they go to a proxy that is not there.
void StayOffTheInternet() {
  for (const char* variable : {"http_proxy", "https_proxy"}) setenv(variable, "http://127.0.0.1:9", true);
  // An exemption left in these variables would let some hosts go round the proxy.
  for (const char* variable : {"no_proxy", "NO_PROXY"}) unsetenv(variable);
}

void Hear(Log::Level, const std::string& text) { Require(!text.starts_with("Exception:"), text.c_str()); }

struct Started final {
  Started() {
    // The sink is set first, so that an exception logged while booting counts too.
    Log::SetSink(Hear);
    game.BootTo("Home");
    game.Wait(1);
    game.Settle();
  }

  Testing::Play game{{.width = 640, .height = 360}};
};

}  // namespace

Testing::Play& Game() {
  static Started started;
  return started.game;
}

void Require(bool holds, const char* what) {
  if (holds) return;
  fmt::print(stderr, "{}\n", what);
  std::abort();
}

// A hash instead of a random draw lets a crashing input take the same path when it is replayed.
bool IsToBeShown(const std::string& input, size_t oneIn) { return std::hash<std::string>()(input) % oneIn == 0; }

std::string WithServiceAddress(std::string text) {
  for (size_t at = 0; (at = text.find(SERVICE_MARK, at)) != std::string::npos;) {
    text.replace(at, SERVICE_MARK.size(), Service().Url());
  }
  return text;
}

void Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    while (Http::InFlight() > 0) Http::Poll();
    Game().GetRuntime().RunFrame(0.1);
  }
}

void TapAll(const std::string& word) {
  // A tap can destroy other controls in the list, so they are held as Ref and tested again before
  // each tap.
  std::vector<Ref<Node>> controls;
  for (Node* node : Testing::Targets::Reacting()) {
    if (controls.size() < MAX_TAPS && node->Path().find(word) != std::string::npos) controls.emplace_back(node);
  }
  for (const Node* control : controls) {
    if (control) Game().Tap(control);
    Run(3);
  }
}

void Look() {
  Testing::Checks::EveryNodeIsSomewhere();
  Game().RunFrame(true);
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The proxy has to be set before anything makes a request.
  Fuzz::StayOffTheInternet();
  Fuzz::Service();
  Fuzz::Game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  Fuzz::Feed({bytes, size});
  // The game outlives the input, so these records would otherwise grow throughout the run.
  Fuzz::Game().sounds.clear();
  Fuzz::Game().opened.clear();
  return 0;
}
