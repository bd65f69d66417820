#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text/Text.h"

namespace OrvikCore {

/// The parental gate: a keypad that lets through whoever enters an adult's year of birth.
class ParentalGateDate final : public Engine::Component {
 public:
  using Action = std::function<void()>;

  enum class Outcome { PassParentalGate, DidNotPassParentalGate };

  /// What analytics is to say of an outcome. The categories are the numbers of its game-event types; 0 is none.
  struct AnalyticsInfo {
    int category;
    std::optional<int> subCategory, groupId, contentId, position;
    std::optional<std::string> info;
    std::optional<int64_t> publishTimestamp;
  };

  /// With true after a pass, and false after a close.
  static inline Engine::Event<bool> OnCloseAction;
  /// Connected to analytics, which turns it into a game event.
  static inline Engine::Event<const AnalyticsInfo&, Outcome> OnAnalyticsEvent;

  /// Has the next outcome, and only that one, reported.
  static void SetNextAnalyticsInfo(AnalyticsInfo info) { _nextAnalytics = std::move(info); }

  /// Shows the gate, or starts it over. Either action may be empty.
  void Init(Action onRightAnswer, Action onWrongAnswer);
  void OnTapNumber(int number);
  void OnTapUndo();
  void OnTapClose();

  void Describe(Engine::Fields& fields) override;

 private:
  // Both bounds are excluded.
  static constexpr int MIN_AGE = 18;
  static constexpr int MAX_AGE = 120;

  void OnCreate() override;
  void FitToScreen();
  void ResetDate();
  void RestorePose();
  bool IsAdultsYear() const;
  void Reject();
  void ShrinkAway(void (ParentalGateDate::*onEnd)());
  void EndPassed();
  void EndClosed();
  static void SendAnalyticsEventIfPossible(Outcome action);

  static inline AnalyticsInfo _nextAnalytics{};

  Engine::Ref<Engine::Node> _window;
  std::vector<Engine::Ref<Engine::Text>> _dateDigitsTexts;
  Action _onRightAnswer, _onWrongAnswer;
  size_t _currentdigit = 0;
  Engine::Vec2 _startScale{1}, _startPosition{0};
  bool _isClosing = false;
};

}  // namespace OrvikCore
