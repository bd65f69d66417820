#include "tests/monkey/Network.h"

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/Http.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Engine::Http;

constexpr int MAX_FRAMES_OF_MOOD = 400;
/// The service has 24 threads, and a held reply takes one.
constexpr int MAX_HELD_REPLIES = 12;

constexpr const char* FAILED_REQUEST_LINES[] = {"SendRequest: ",
                                                "responseText is null",
                                                "OrvikCore.OrvikCloud.",
                                                "_initSafeCounter",
                                                "Failed to get response data!",
                                                "data is empry!",
                                                "OrvikCore.Library.LibraryResponse",
                                                "OrvikCore.Analytics.AnalyticsResponse"};

/// A working service refuses the monkey's addresses and passwords, and a second mail about the devices within minutes.
constexpr const char* REFUSAL_LINES[] = {"OrvikCore.OrvikCloud.LoginResponse",
                                         "OrvikCore.OrvikCloud.SignupLinkResponse",
                                         "OrvikCore.OrvikCloud.SendResetPasswordLinkResponse",
                                         "OrvikCore.OrvikCloud.Response: message[TOO_MANY_FREQUENT_UPDATES]"};

/// Of replies that are held or lost: the operations that follow a logout find no user token until the new anonymous
/// sign-up is answered, and a catalogue that comes late may show a game before its pictures are in.
constexpr const char* LATE_REPLY_LINES[] = {"No user token found!", "responseText is null", "Failed to get texture!",
                                            "LibraryTextureComponent AssignTextureToImage Error info"};

/// Long enough for a loaded machine under the sanitizers; a wait that ends there is a fault of the game or the service.
constexpr auto MAX_WAIT = 60s;

/// The frames must not depend on how fast the machine is, so the next one begins only once no request can end on its
/// own any more: each has been answered, or the service holds it.
void AwaitQuiet(const std::function<int()>& countHeld) {
  const auto deadline = std::chrono::steady_clock::now() + MAX_WAIT;
  for (Http::Poll(); Http::InFlight() > 0 && Http::InFlight() != countHeld(); Http::Poll()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error(
          fmt::format("Of {} requests in flight the service holds {}, and the rest are never answered",
                      Http::InFlight(), countHeld()));
    }
    std::this_thread::sleep_for(200us);
  }
}

void AwaitReplies() {
  AwaitQuiet([] { return 0; });
}

}  // namespace

Network::Network(Kind kind, Dice& dice) : _kind(kind), _dice(dice) {
  if (kind == Kind::Down) {
    unsetenv("PIZZERIA_CLOUD_URL");
  } else {
    _service.emplace(dice.OneIn(4) ? std::vector<std::string>() : std::vector<std::string>{"--all-promotions"});
  }
}

void Network::BeforeFrame() {
  const bool isMoody = !_isKind && (_kind == Kind::Slow || _kind == Kind::Unreliable);
  if (isMoody && --_framesOfMood <= 0) ChangeMood();
  if (_isHolding && Http::InFlight() >= MAX_HELD_REPLIES) Heal();
  Settle();
}

void Network::Settle() {
  if (!_isHolding) return AwaitReplies();
  AwaitQuiet([this] { return _service->Held(); });
}

void Network::SetKind(bool isKind) {
  _isKind = isKind;
  if (isKind && _service) Heal();
}

void Network::ChangeMood() {
  Heal();
  _framesOfMood = _dice.Between(1, MAX_FRAMES_OF_MOOD);
  switch (_kind == Kind::Slow ? 0 : _dice.Between(0, 5)) {
    case 0: _isHolding = true; return _service->Hold(CloudService::ANY);
    case 1: return _service->Cut(CloudService::ANY);
    case 2: return _service->Garble(CloudService::ANY);
    case 3: return _service->Answer(CloudService::ANY, "<html>Try later</html>", 503);
    case 4: return _service->Refuse(CloudService::ANY, "busy");
    default: return;
  }
}

void Network::Heal() {
  _service->Heal();
  _isHolding = false;
  _framesOfMood = 0;
  AwaitReplies();
}

bool Network::Explains(const std::string& error) const {
  const auto begins = [&error](const char* line) { return error.starts_with(line); };
  if (_kind != Kind::Up && std::ranges::any_of(LATE_REPLY_LINES, begins)) return true;
  const bool isWorking = _kind == Kind::Up || _kind == Kind::Slow;
  return isWorking ? std::ranges::any_of(REFUSAL_LINES, begins) : std::ranges::any_of(FAILED_REQUEST_LINES, begins);
}

const char* Network::Name() const {
  constexpr const char* NAMES[] = {"down", "up", "slow", "unreliable"};
  return NAMES[static_cast<int>(_kind)];
}

}  // namespace Testing
