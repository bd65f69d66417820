#pragma once

#include <optional>

#include "tests/monkey/Dice.h"
#include "tests/support/CloudService.h"

namespace Testing {

/// The cloud service in one of its moods. Replies arrive in frames that the dice choose and not when the machine gets
/// round to them, so that a seed repeats: before a frame every request has either ended or is held by the service, and
/// the service says how many it holds. Make it before the game.
class Network final {
 public:
  enum class Kind { Down, Up, Slow, Unreliable };
  static constexpr Kind KINDS[] = {Kind::Down, Kind::Up, Kind::Slow, Kind::Unreliable};

  Network(Kind kind, Dice& dice);

  void BeforeFrame();
  /// Waits for what a frame run outside the driver asked for.
  void Settle();
  /// Until called with false, the service answers at once and well. The game has no time-outs, so only then can it be
  /// expected to get on.
  void SetKind(bool isKind);

  /// An error line that a service in this mood accounts for.
  bool Explains(const std::string& error) const;
  const char* Name() const;

 private:
  void ChangeMood();
  void Heal();

  Kind _kind;
  Dice& _dice;
  std::optional<CloudService> _service;
  bool _isKind = false;
  bool _isHolding = false;
  int _framesOfMood = 0;
};

}  // namespace Testing
