#pragma once

#include <string>
#include <vector>

#include "tests/support/CloudService.h"
#include "tests/support/Play.h"

namespace Testing {

/// The game on its home screen with its start-up requests answered, and what a parent does in it. Start the
/// `CloudService` first; without one the game is offline.
class CloudPlay final : public Play {
 public:
  explicit CloudPlay(App::Options options = {});

  /// Enters an adult's year into the open gate.
  void PassGate();
  void EnterParentsArea();
  /// Scrolls the parents' page to a button and taps it.
  void TapOnPage(const std::string& name);
  /// Taps a field and types into it.
  void Fill(const std::string& field, const std::string& text);
  /// Taps a button and waits for the replies to what it sends.
  void Submit(const std::string& button);
  /// Dismisses the message window and gives "Title: text", or an empty text when there is no message.
  std::string TakeMessage();
  /// Goes to the background and comes back that much later.
  void StayAway(double seconds);

  static bool IsOpen(const std::string& window) { return Find("WindowManager/" + window) != nullptr; }
  static bool IsBlocked() { return IsOpen("ClickBlocker"); }
};

/// The keys of an object, in order.
std::vector<std::string> KeysOf(const CloudService::Json& object);

}  // namespace Testing
